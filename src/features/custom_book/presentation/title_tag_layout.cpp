#include "features/custom_book/presentation/title_tag_layout.h"

#include "features/custom_book/domain/title_tag_glyphs.h"

#include <QVariantMap>

namespace velmora {

QVariantList CustomBookTitleTagLayout::glyphs(const QString& title)
{
    QVariantList list;
    for (const TitleTagGlyph& glyph : titleTagGlyphs(title)) {
        GlyphKind kind = Upright;
        if (glyph.kind == TitleTagGlyphKind::Shifted)
            kind = Shifted;
        else if (glyph.kind == TitleTagGlyphKind::Turned)
            kind = Turned;
        list.append(QVariantMap{{QStringLiteral("text"), glyph.text}, {QStringLiteral("kind"), int(kind)}});
    }
    return list;
}

} // namespace velmora
