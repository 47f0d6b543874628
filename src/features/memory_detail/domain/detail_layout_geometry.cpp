/*
 * Works out sizes and offsets for the open book's pages from plain numbers, without any state.
 * Functions that divide by an aspect ratio pass it through usableAspect() first, so zero,
 * negative, infinite or NaN ratios cannot spoil the result. Most results are then held between
 * fixed limits.
 */
#include "features/memory_detail/domain/detail_layout_geometry.h"

#include <QList>
#include <algorithm>
#include <cmath>

namespace velmora {

qreal usableAspect(qreal aspect)
{
    return std::isfinite(aspect) && aspect > 0 ? aspect : 4.0 / 3.0;
}

qreal letterLineSpacing(qreal size, qreal textScale)
{
    return 2 * size * textScale;
}

qreal narrowLetterTextOffset(qreal photoHeight, qreal spacing)
{
    // Written as a negated comparison so that NaN is caught along with zero and negative spacing.
    if (!(spacing > 0))
        return 0;
    // With height 200 and spacing 32, 272 leaves a remainder of 16, so the text moves down 16 to
    // reach 288, nine full lines. A remainder under half a unit is ignored, as it would otherwise
    // add almost a whole line.
    const qreal m = std::fmod(photoHeight + 12 + 60, spacing);
    return m >= 0.5 ? spacing - m : 0;
}

qreal narrowLetterPhotoHeight(qreal availableWidth, qreal aspect)
{
    return std::clamp((availableWidth - 32) / usableAspect(aspect), 160.0, 420.0);
}

qreal narrowAlbumPhotoBlockHeight(qreal screenWidth, qreal screenHeight, qreal topSafeArea, qreal aspect)
{
    const qreal wanted = std::max((screenWidth - 44) / usableAspect(aspect), 120.0) + 30;
    // For a 404 by 800 screen with a top area of 24, the limit is 660 * 0.58 = 382.8. A 4:3 photo
    // wants 300 and gets it; a 3:4 photo wants 510 and is cut to 382.8.
    const qreal upper = (screenHeight - 56 - topSafeArea - 60) * 0.58;
    // A very short window keeps the lower bound rather than a negative block.
    return std::max(164.0, std::min(wanted, upper));
}

QSizeF narrowAlbumPrintSize(qreal availableWidth, qreal availableHeight, qreal aspect)
{
    const qreal width = std::max(availableWidth - 12, 0.0);
    // The upper limit is raised to at least 120 because std::clamp is undefined when its limits
    // are reversed.
    const qreal height = std::clamp(width / usableAspect(aspect), 120.0, std::max(availableHeight - 12, 120.0));
    return {width, height};
}

qreal flatStickyCardWidth(const QString& text, qreal availableWidth)
{
    // Five code points give exactly 190, the minimum, so the card starts to grow with the sixth.
    const qreal wanted = 8.0 * qreal(text.toUcs4().size()) + 150;
    // Never wider than the room, even when the room is under the minimum.
    return std::min(std::max(wanted, 190.0), std::max(availableWidth, 0.0));
}

int pageIndicatorWindowStart(int index, int count)
{
    if (count <= kPageIndicatorDots)
        return 0;
    // Keeps the current dot in the middle where possible: page 5 of 10 starts at 2, while page 9
    // is held at 3 so the last seven dots show.
    return std::clamp(index - 3, 0, count - kPageIndicatorDots);
}

QSizeF fitAspect(qreal aspect, qreal width, qreal height)
{
    const qreal a = usableAspect(aspect);
    width = std::max(width, 0.0);
    height = std::max(height, 0.0);
    // A 1.5 aspect in 300 by 100 would need a height of 200, so the height decides and the box is
    // 150 by 100.
    if (width / a <= height)
        return {width, width / a};
    return {height * a, height};
}

qreal letterHeroStampSize(qreal width, qreal height, qreal spacing)
{
    const qreal largest = std::min({width * 0.9 / 1.5, 0.82 * height, 360.0});
    if (!(spacing > 0))
        return std::max(largest, 0.0);
    // Rounded down to whole lines: 180 at spacing 32 becomes 5 lines, or 160. The minimum of four
    // lines applies even when they are taller than the largest size.
    return std::max(std::floor(largest / spacing), 4.0) * spacing;
}

} // namespace velmora
