/*
 * Turns monthly counts of passed photos into what a bookshelf shows: spine sizes, one shelf per
 * year and the route a book opens. Books are grouped by year first, then each group is spread over
 * twelve fixed month slots. Nothing here keeps state between calls.
 */
#include "features/passed_bookshelf/presentation/passed_shelf.h"

#include "core/navigation/quillo_route_args.h"

#include <algorithm>

namespace velmora {

QString PassedPhotoMonthBook::sessionLocation() const
{
    QuilloRouteArgs args;
    args.mode = QuilloMode::Passed;
    args.year = year;
    args.month = month;
    return args.toQuilloPath();
}

PassedShelfMetrics PassedShelfMetrics::desktop()
{
    return {};
}

PassedShelfMetrics PassedShelfMetrics::compact()
{
    PassedShelfMetrics m;
    m.emptySpineWidth = 26;
    m.emptySpineHeight = 118;
    m.baseSpineWidth = 36;
    m.minSpineWidth = 44;
    m.maxSpineWidth = 88;
    m.baseSpineHeight = 132;
    m.minSpineHeight = 138;
    m.maxSpineHeight = 196;
    m.yearLabelSize = 14;
    m.monthLabelSize = 11;
    m.countLabelSize = 10;
    m.pendingLabelSize = 9;
    return m;
}

int PassedShelfMetrics::spineWidth(int count) const
{
    // In 64 bits: a huge count must clamp, not wrap.
    const qint64 width = qint64(baseSpineWidth) + 3 * qint64(count);
    // With desktop sizes 10 photos give 72 + 30 = 102; one photo gives 75 and is raised to 80, and
    // 35 give 177 and are cut to 176.
    return int(std::clamp<qint64>(width, minSpineWidth, maxSpineWidth));
}

qreal PassedShelfMetrics::spineHeight(int count) const
{
    // Dividing as qreal keeps the half: 21 photos on a desktop shelf give 246 + 10.5 = 256.5.
    return std::clamp(baseSpineHeight + qreal(count) / 2, minSpineHeight, maxSpineHeight);
}

QList<YearGroup<PassedPhotoMonthBook>> groupPassedByYear(const QList<PassedPhotoMonthBook>& books)
{
    return groupByYearDesc(
        books, [](const PassedPhotoMonthBook& b) { return b.year; },
        [](const PassedPhotoMonthBook& b) { return b.month; });
}

QList<PassedYearShelf> passedYearShelves(const QList<PassedPhotoMonthBook>& books)
{
    QList<PassedYearShelf> shelves;
    for (const YearGroup<PassedPhotoMonthBook>& group : groupPassedByYear(books)) {
        PassedYearShelf shelf{group.year, {}};
        // All twelve slots exist before a book is placed, so month - 1 is a valid index below.
        for (int month = 1; month <= 12; ++month)
            shelf.months.append({month, std::nullopt});
        for (const PassedPhotoMonthBook& book : group.items) {
            // A store read never gives another month; such a row has no place on the shelf.
            if (book.month >= 1 && book.month <= 12 && book.count > 0)
                shelf.months[book.month - 1].book = book;
        }
        // A year whose rows were all turned away above gets no shelf.
        if (std::any_of(shelf.months.cbegin(), shelf.months.cend(), [](const PassedMonthSlot& s) { return s.book; }))
            shelves.append(shelf);
    }
    return shelves;
}

} // namespace velmora
