/*
 * Turns a title into the list QML draws, translating each domain glyph kind into the QML enum and
 * keeping the order of titleTagGlyphs().
 */
#include "features/custom_book/presentation/title_tag_layout.h"

#include "features/custom_book/domain/title_tag_glyphs.h"

namespace velmora {

QList<TitleTagGlyphValue> CustomBookTitleTagLayout::glyphs(const QString& title)
{
    QList<TitleTagGlyphValue> list;
    for (const TitleTagGlyph& glyph : titleTagGlyphs(title)) {
        // A kind other than Shifted or Turned stays Upright.
        GlyphKind kind = Upright;
        if (glyph.kind == TitleTagGlyphKind::Shifted)
            kind = Shifted;
        else if (glyph.kind == TitleTagGlyphKind::Turned)
            kind = Turned;
        list.append({glyph.text, int(kind)});
    }
    return list;
}

} // namespace velmora
