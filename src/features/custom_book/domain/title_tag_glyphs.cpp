/*
 * Splits a title into graphemes and chooses for each how it stands in vertical writing, by looking
 * it up in two fixed character sets.
 */
#include "features/custom_book/domain/title_tag_glyphs.h"

#include <QTextBoundaryFinder>

namespace velmora {

namespace {
TitleTagGlyphKind kindOf(const QString& character)
{
    static const QString shifted = QStringLiteral("、。，．");
    static const QString turned = QStringLiteral("ー―—–…‥〜～（）［］｛｝〈〉《》「」『』【】〔〕()[]{}<>");
    // A grapheme of several UTF-16 units, such as an emoji or a letter with a combining mark, is
    // in neither set and stands upright.
    if (character.size() != 1)
        return TitleTagGlyphKind::Upright;
    if (shifted.contains(character))
        return TitleTagGlyphKind::Shifted;
    if (turned.contains(character))
        return TitleTagGlyphKind::Turned;
    return TitleTagGlyphKind::Upright;
}
} // namespace

QList<TitleTagGlyph> titleTagGlyphs(const QString& title)
{
    QList<TitleTagGlyph> glyphs;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, title);
    qsizetype start = 0;
    while (start < title.size()) {
        qsizetype end = finder.toNextBoundary();
        // The finder answers -1 when it has no further boundary; taking the rest of the title then
        // ends the loop.
        if (end <= start)
            end = title.size();
        const QString character = title.mid(start, end - start);
        glyphs.append({character, kindOf(character)});
        start = end;
    }
    return glyphs;
}

} // namespace velmora
