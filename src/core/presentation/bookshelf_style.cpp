/*
 * Derives the cover colours of a mood book from one ink colour, and holds two small stateless
 * rules for QML: the scale of the reading tabs and the hovered book.
 */
#include "core/presentation/bookshelf_style.h"

#include "core/presentation/mood_table.h"
#include "core/presentation/shelf_geometry.h"
#include "core/presentation/theme.h"

#include <algorithm>

namespace velmora {

namespace {
const QColor kPage = QColor::fromRgba(Theme::pageRgb);
const QColor kDarkInk = QColor::fromRgba(Theme::darkInkRgb);
} // namespace

MoodCoverColors MoodCoverColors::of(QColor ink, bool empty, qreal tint)
{
    MoodCoverColors c;
    // At tint 1 the weight is 0.78, or 0.88 for an empty book; at tint 0 it is 1 for both.
    c.cover = ShelfGeometry::mix(ink, kPage, 1 - (empty ? 0.12 : 0.22) * tint);
    c.binding = ShelfGeometry::mix(ink, kPage, empty ? 0.78 : 0.62);
    // Needs cover and binding set first, and follows tint through cover.
    c.window = ShelfGeometry::mix(c.cover, c.binding, 0.5);
    c.count = ShelfGeometry::mix(ink, kDarkInk, 0.55);
    c.stamp = empty ? ShelfGeometry::mix(ink, kPage, 0.5) : ink;
    return c;
}

MoodCoverColors BookshelfStyle::moodCover(const QString& mood, bool empty, qreal tint)
{
    return MoodCoverColors::of(QColor::fromRgba(MoodStampPalette::inkFor(mood)), empty, tint);
}

qreal BookshelfStyle::selectorFit(qreal width, qreal height, qreal naturalWidth, qreal naturalHeight)
{
    qreal fit = 1;
    if (width > 0 && naturalWidth > 0)
        fit = std::min(fit, width / naturalWidth);
    if (height > 0 && naturalHeight > 0)
        fit = std::min(fit, height / naturalHeight);
    return fit;
}

qreal BookshelfStyle::hoveredBookAfter(qreal current, qreal bookId, bool hovered)
{
    if (hovered)
        return bookId;
    // Entering 5 before leaving 4 keeps 5; -1 means none.
    return current == bookId ? -1 : current;
}

} // namespace velmora
