#pragma once

#include <QSizeF>
#include <QString>
#include <QtGlobal>

namespace velmora {

// Sizes of the open book's page layouts. Pure, so the layouts stay thin.

// Ruled lines are two body lines apart, after the user's text scaling.
[[nodiscard]] qreal letterLineSpacing(qreal size, qreal textScale);

// Shift of the narrow letter body so its lines continue the header's ruled lines.
[[nodiscard]] qreal narrowLetterTextOffset(qreal photoHeight, qreal spacing);

// Photo height of the narrow letter header for the available width.
[[nodiscard]] qreal narrowLetterPhotoHeight(qreal availableWidth, qreal aspect);

// Height of the narrow album's pinned photo block.
[[nodiscard]] qreal narrowAlbumPhotoBlockHeight(qreal screenWidth, qreal screenHeight, qreal topSafeArea, qreal aspect);

// The print's photo inside the narrow album block (its room after padding).
[[nodiscard]] QSizeF narrowAlbumPrintSize(qreal availableWidth, qreal availableHeight, qreal aspect);

// Width of a narrow sticky card: grows with the text, counted in code points,
// so an emoji counts once.
[[nodiscard]] qreal flatStickyCardWidth(const QString& text, qreal availableWidth);

// First page whose dot the indicator shows (it shows at most seven).
[[nodiscard]] int pageIndicatorWindowStart(int index, int count);
inline constexpr int kPageIndicatorDots = 7;

// The largest box of the given aspect inside width × height.
[[nodiscard]] QSizeF fitAspect(qreal aspect, qreal width, qreal height);

// Height of the letter layout's mood-only stamp, on whole ruled lines.
[[nodiscard]] qreal letterHeroStampSize(qreal width, qreal height, qreal spacing);

// A 4:3 stand-in for an aspect that is not a positive number.
[[nodiscard]] qreal usableAspect(qreal aspect);

} // namespace velmora
