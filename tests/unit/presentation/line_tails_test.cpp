#include "core/presentation/app_fonts.h"
#include "core/presentation/line_tails.h"

#include <QFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace velmora;

namespace {
const QString WJ = QStringLiteral("\u2060");

// The paragraph's lines when laid out `width` wide.
QStringList linesOf(const QString& text, const QFont& font, qreal width)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

int visibleCharacters(QString line)
{
    line.remove(WJ);
    int count = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}
} // namespace

TEST(LineTails, JoinsTheLastJapaneseCharactersOfEachParagraph)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        // Three characters, two of them not punctuation.
        {"いつでも説明を見れます。", "いつでも説明を見れま\u2060す\u2060。"},
        {"記憶を見せる", "記憶を見\u2060せ\u2060る"},
        {"この後みんなで転んだ（笑）", "この後みんなで転んだ\u2060（\u2060笑\u2060）"},
        // Each paragraph on its own.
        {"一枚を選ぶ\nきっかけは十分です。", "一枚を\u2060選\u2060ぶ\nきっかけは十分で\u2060す\u2060。"},
        {"ー", "ー"},
        {"", ""},
        // Latin words never break inside; spaces end the tail.
        {"保存（Ctrl+Enter）", "保存（Ctrl+Enter）"},
        {"Velmora", "Velmora"},
        {"この構図 お気に入り", "この構図 お気に\u2060入\u2060り"},
        {"これは 絵", "これは 絵"},
        // Applied twice: the same.
        {"見れま\u2060す\u2060。", "見れま\u2060す\u2060。"},
        // A character outside the basic plane stays whole.
        {"𠮷野家の𠮷", "𠮷野家\u2060の\u2060𠮷"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keepLineTailsTogether(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

TEST(LineTails, TheLastLineNoLongerHoldsOneCharacterAlone)
{
    ASSERT_TRUE(AppFonts::registerAssetFonts());
    QFont font(AppFonts::bodyFamily());
    font.setPixelSize(25);
    const QString text = QStringLiteral("いつでも説明を見れます。");
    // Find a width where the plain text leaves one character and its full stop on the last line.
    qreal width = 0;
    for (qreal w = 60; w < 400 && width == 0; w += 1) {
        const QStringList lines = linesOf(text, font, w);
        if (lines.size() >= 2 && visibleCharacters(lines.last()) == 2)
            width = w;
    }
    ASSERT_GT(width, 0);
    const QStringList joined = linesOf(keepLineTailsTogether(text), font, width);
    ASSERT_GE(joined.size(), 2);
    EXPECT_GE(visibleCharacters(joined.last()), 3) << joined.join(QLatin1Char('|')).toStdString();
    // The joiners take no room: the text is as wide as without them.
    QTextLayout plain(text, font), withJoiners(keepLineTailsTogether(text), font);
    for (QTextLayout* layout : {&plain, &withJoiners}) {
        layout->beginLayout();
        layout->createLine();
        layout->endLayout();
    }
    EXPECT_NEAR(plain.lineAt(0).naturalTextWidth(), withJoiners.lineAt(0).naturalTextWidth(), 0.5);
}
