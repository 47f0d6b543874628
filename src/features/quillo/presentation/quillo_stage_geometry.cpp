/*
 * Pure size arithmetic for the photo stage: each result depends only on its arguments, and
 * unusable sizes fall back to fixed values.
 */
#include "features/quillo/presentation/quillo_stage_geometry.h"

#include <QtGlobal>

namespace velmora {

qreal QuilloStageGeometry::aspectOf(int width, int height)
{
    return width > 0 && height > 0 ? qreal(width) / height : 4.0 / 3.0;
}

qreal QuilloStageGeometry::panelMaxWidth(qreal aspect, qreal available)
{
    return aspect >= 1 ? available : qMin<qreal>(available, 700);
}

QSizeF QuilloStageGeometry::photoBox(qreal maxWidth, qreal maxHeight, qreal aspect, qreal dateReserve)
{
    if (maxWidth <= 0 || maxHeight <= 0 || aspect <= 0)
        return {0, 0};
    const qreal lower = 0.4 * maxHeight;
    // Keeps the upper bound from dropping below the lower one, which qBound requires, when the
    // date reserve is large.
    const qreal upper = qMax(lower, maxHeight - dateReserve);
    // For 1000 × 600, aspect 2 and reserve 40, the bounds are 240 and 560, giving 500 high and
    // 1000 wide.
    const qreal h = qBound(lower, maxWidth / aspect, upper);
    const qreal w = qBound(0.4 * maxWidth, h * aspect, maxWidth);
    return {w, h};
}

QPointF QuilloStageGeometry::stampRoom(
    qreal windowWidth, qreal photoWidth, qreal panelHeight, qreal photoHeight, qreal dateFontSize)
{
    return {qMax<qreal>(0, (windowWidth - photoWidth) / 2 - 16),
        qMax<qreal>(0, (panelHeight - photoHeight - dateFontSize * 1.6 - 8) / 2)};
}

qreal QuilloStageGeometry::progress(int index, int count)
{
    // Index 0 of 4 fills 0.25.
    return count > 0 ? qBound<qreal>(0, qreal(index + 1) / count, 1) : 0;
}

} // namespace velmora
