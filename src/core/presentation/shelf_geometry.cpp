/*
 * Answers layout and colour questions for a scrolling shelf: which section is current, how much
 * room goes below the last one, which texture a surface takes and how two colours blend.
 * Everything is computed from the arguments alone.
 */
#include "core/presentation/shelf_geometry.h"

#include "core/utils/app_error.h"

#include <algorithm>

namespace velmora {

int ShelfGeometry::currentSectionIndex(const QList<qreal>& sectionTops, qreal line)
{
    // Stays 0 for an empty list or a line above the first section, so 0 does not prove that a
    // section exists.
    int current = 0;
    for (int i = 0; i < sectionTops.size(); ++i) {
        if (sectionTops[i] <= line)
            current = i;
    }
    return current;
}

int ShelfGeometry::currentSectionIndex(const QList<qreal>& sectionTops, qreal scrollTop, qreal topPadding)
{
    // The extra pixel absorbs rounding: scrollTop 283.5 with padding 16 still reaches a section at
    // 300.
    return currentSectionIndex(sectionTops, scrollTop + topPadding + 1);
}

qreal ShelfGeometry::bottomRoom(qreal givenBottom, qreal viewportHeight, qreal lastSectionHeight, qreal topPadding)
{
    // Lets the last section scroll up to the top padding: 800 - 300 - 20 leaves 480, unless the
    // given room is larger.
    return std::max(givenBottom, viewportHeight - lastSectionHeight - topPadding);
}

QString bookSurfaceTexture(BookSurfaceKind kind)
{
    switch (kind) {
    case BookSurfaceKind::spine:
        return QStringLiteral("qrc:/Velmora/assets/textures/paper_spine.webp");
    case BookSurfaceKind::cover:
        return QStringLiteral("qrc:/Velmora/assets/textures/paper_cover.webp");
    case BookSurfaceKind::shelf:
        return QStringLiteral("qrc:/Velmora/assets/textures/wood_shelf.webp");
    case BookSurfaceKind::emptySpine:
        break;
    }
    throw StateError(QStringLiteral("空きマスには素材を貼らない"));
}

QString ShelfGeometry::textureFor(const QString& kind)
{
    if (kind == QLatin1String("spine"))
        return bookSurfaceTexture(BookSurfaceKind::spine);
    if (kind == QLatin1String("cover"))
        return bookSurfaceTexture(BookSurfaceKind::cover);
    if (kind == QLatin1String("shelf"))
        return bookSurfaceTexture(BookSurfaceKind::shelf);
    // Reached by "emptySpine" and unknown names, so the throwing case above is never called from
    // here.
    return {}; // exceptions must not cross into QML
}

qreal ShelfGeometry::textureOpacity(const QString& kind)
{
    if (kind == QLatin1String("cover"))
        return 0.3;
    if (kind == QLatin1String("emptySpine"))
        return 0;
    return 1;
}

QColor ShelfGeometry::mix(const QColor& a, const QColor& b, qreal t)
{
    // Outside 0 to 1 the sums below would run past the two colours. Alpha is blended like the
    // other channels.
    t = std::clamp<qreal>(t, 0, 1);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
        float(a.greenF() + (b.greenF() - a.greenF()) * t), float(a.blueF() + (b.blueF() - a.blueF()) * t),
        float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

} // namespace velmora
