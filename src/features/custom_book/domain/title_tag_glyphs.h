#pragma once

#include <QList>
#include <QString>

namespace velmora {

// How one character of a vertical title stands in its cell.
enum class TitleTagGlyphKind {
    Upright,
    // Small punctuation sits in the upper right of its cell.
    Shifted,
    // Brackets and dashes turn a quarter turn clockwise.
    Turned,
};

struct TitleTagGlyph {
    QString text;
    TitleTagGlyphKind kind = TitleTagGlyphKind::Upright;
    bool operator==(const TitleTagGlyph&) const = default;
};

// The title as user-perceived characters (an emoji with its modifiers, a
// base letter with its marks), each with how it stands.
[[nodiscard]] QList<TitleTagGlyph> titleTagGlyphs(const QString& title);

} // namespace velmora
