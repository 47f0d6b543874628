/*
 * Derives a cover's related colours from a single mood ink, mixed with the theme's page and dark
 * ink colours.
 */
#include "features/bookshelf/application/bookshelf_style.h"

#include "core/presentation/mood_table.h"
#include "core/presentation/shelf_geometry.h"
#include "core/presentation/theme.h"

namespace velmora {

namespace {
const QColor kPage = QColor::fromRgba(Theme::pageRgb);
const QColor kDarkInk = QColor::fromRgba(Theme::darkInkRgb);
} // namespace

MoodCoverColors MoodCoverColors::of(QColor ink, bool empty, qreal tint)
{
    MoodCoverColors c;
    // At tint 1 the mix amount is 0.88 for an empty cover and 0.78 otherwise; at tint 0 both reach
    // 1.
    c.cover = ShelfGeometry::mix(ink, kPage, 1 - (empty ? 0.12 : 0.22) * tint);
    c.binding = ShelfGeometry::mix(ink, kPage, empty ? 0.78 : 0.62);
    // Built from the two colours above, so it must come after them.
    c.window = ShelfGeometry::mix(c.cover, c.binding, 0.5);
    c.count = ShelfGeometry::mix(ink, kDarkInk, 0.55);
    c.stamp = empty ? ShelfGeometry::mix(ink, kPage, 0.5) : ink;
    return c;
}

MoodCoverColors BookshelfStyle::moodCover(const QString& mood, bool empty, qreal tint)
{
    return MoodCoverColors::of(QColor::fromRgba(MoodStampPalette::inkFor(mood)), empty, tint);
}

} // namespace velmora
