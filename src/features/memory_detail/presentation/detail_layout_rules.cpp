/*
 * Passes the layout questions of QML on to the free functions of the domain code and to the theme,
 * so that the geometry itself stays out of the QML layer. Most methods hand their arguments over
 * unchanged; stickyPalette() gathers a list and tiltDegrees() converts units.
 */
#include "features/memory_detail/presentation/detail_layout_rules.h"

#include "core/presentation/theme.h"
#include "features/memory_detail/domain/detail_layout_geometry.h"
#include "features/memory_detail/domain/detail_page_rules.h"

#include <QColor>
#include <QtMath>

namespace velmora {

QList<QColor> DetailLayoutRules::stickyPalette()
{
    QList<QColor> colours;
    // fromRgba() keeps the alpha of the theme's value, which fromRgb() would drop.
    for (int i = 0; i < Theme::stickyNoteCount; ++i)
        colours.append(QColor::fromRgba(Theme::stickyNoteRgb(i)));
    return colours;
}

int DetailLayoutRules::indicatorDots()
{
    return kPageIndicatorDots;
}

qreal DetailLayoutRules::letterLineSpacing(qreal size, qreal textScale)
{
    // The velmora:: is needed here and in the like-named methods below: without it the name would
    // find this member, which would call itself without end.
    return velmora::letterLineSpacing(size, textScale);
}

qreal DetailLayoutRules::narrowLetterTextOffset(qreal photoHeight, qreal spacing)
{
    return velmora::narrowLetterTextOffset(photoHeight, spacing);
}

qreal DetailLayoutRules::narrowLetterPhotoHeight(qreal availableWidth, qreal aspect)
{
    return velmora::narrowLetterPhotoHeight(availableWidth, aspect);
}

qreal DetailLayoutRules::narrowAlbumPhotoBlockHeight(
    qreal screenWidth, qreal screenHeight, qreal topSafeArea, qreal aspect)
{
    return velmora::narrowAlbumPhotoBlockHeight(screenWidth, screenHeight, topSafeArea, aspect);
}

QSizeF DetailLayoutRules::narrowAlbumPrintSize(qreal availableWidth, qreal availableHeight, qreal aspect)
{
    return velmora::narrowAlbumPrintSize(availableWidth, availableHeight, aspect);
}

qreal DetailLayoutRules::flatStickyCardWidth(const QString& text, qreal availableWidth)
{
    return velmora::flatStickyCardWidth(text, availableWidth);
}

int DetailLayoutRules::pageIndicatorWindowStart(int index, int count)
{
    return velmora::pageIndicatorWindowStart(index, count);
}

QSizeF DetailLayoutRules::fitAspect(qreal aspect, qreal width, qreal height)
{
    return velmora::fitAspect(aspect, width, height);
}

qreal DetailLayoutRules::letterHeroStampSize(qreal width, qreal height, qreal spacing)
{
    return velmora::letterHeroStampSize(width, height, spacing);
}

qreal DetailLayoutRules::tiltDegrees(qreal degrees, qreal allowedShift, qreal height)
{
    // stickyNoteTiltAngle() works in radians, QML in degrees, so the angle is converted on the way
    // in and back. A turn of 90 goes in as about 1.571 and, if it is left as it is, comes out as
    // 90 again, give or take rounding.
    return qRadiansToDegrees(stickyNoteTiltAngle(qDegreesToRadians(degrees), allowedShift, height));
}

} // namespace velmora
