/*
 * Strips old joiners from a text, splits it into paragraphs and walks each one backwards by
 * grapheme cluster to find the tail that must stay on one line. That tail is then written back
 * with a joiner between its clusters. No state is kept between calls.
 */
#include "core/presentation/line_tails.h"

#include <QList>
#include <QStringList>
#include <QTextBoundaryFinder>

namespace velmora {

namespace {

constexpr char16_t kWordJoiner = u'\u2060';

// Scripts whose lines may break between any two characters.
bool breaksAnywhere(char32_t c)
{
    // Marks such as 。 belong to the common script, so this test alone misses them and the ranges
    // below add them.
    const QChar::Script script = QChar::script(c);
    if (script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana)
        return true;
    // CJK punctuation, the long vowel mark and full-width forms.
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0x30FB && c <= 0x30FC) || (c >= 0xFF01 && c <= 0xFF60) || c == 0x2026
        || c == 0x2025;
}

bool isPunctuation(char32_t c)
{
    return QChar::isPunct(c) || QChar::isSymbol(c);
}

QString joinParagraphTail(const QString& paragraph, int tail)
{
    // Grapheme clusters, so a character never gets split from its marks.
    QList<qsizetype> starts;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, paragraph);
    for (qsizetype at = 0; at >= 0 && at < paragraph.size(); at = finder.toNextBoundary())
        starts.append(at);
    // Classifies a cluster by its first code point, putting a surrogate pair together first; half
    // a pair has no useful script.
    auto firstCodePoint = [&](qsizetype cluster) {
        return paragraph.at(starts[cluster]).isHighSurrogate() && starts[cluster] + 1 < paragraph.size()
            ? QChar::surrogateToUcs4(paragraph.at(starts[cluster]), paragraph.at(starts[cluster] + 1))
            : char32_t(paragraph.at(starts[cluster]).unicode());
    };

    qsizetype first = starts.size();
    int taken = 0;
    int letters = 0;
    // Both counts must be reached. With tail 3, "ました。" stops at "した。", but "ました。」" goes on to four
    // clusters because "た。」" holds only one letter.
    while (first > 0 && (taken < tail || letters < 2)) {
        const char32_t c = firstCodePoint(first - 1);
        if (!breaksAnywhere(c))
            break;
        --first;
        ++taken;
        if (!isPunctuation(c))
            ++letters;
    }
    // A single cluster has no neighbour to be joined to.
    if (taken < 2)
        return paragraph;
    QString out = paragraph.left(starts[first]);
    for (qsizetype i = first; i < starts.size(); ++i) {
        if (i > first)
            out.append(QChar(kWordJoiner));
        const qsizetype end = i + 1 < starts.size() ? starts[i + 1] : paragraph.size();
        out.append(paragraph.mid(starts[i], end - starts[i]));
    }
    return out;
}

} // namespace

QString keepLineTailsTogether(const QString& text, int tail)
{
    // A joiner left from an earlier pass would count as a non-Japanese character and end the tail
    // at once, so all are removed before counting.
    QString plain = text;
    plain.remove(QChar(kWordJoiner));
    QStringList paragraphs = plain.split(QLatin1Char('\n'));
    for (QString& paragraph : paragraphs)
        paragraph = joinParagraphTail(paragraph, tail);
    return paragraphs.join(QLatin1Char('\n'));
}

} // namespace velmora
