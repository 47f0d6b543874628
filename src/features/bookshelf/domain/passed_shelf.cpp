/*
 * Holds the rules for drawing the passed photos as a shelf of spines: their sizes, their month
 * colours and their places. passedYearShelves takes the year groups from groupPassedByYear and
 * lays each out as twelve month slots, while PassedShelfMetrics turns a book's photo count into a
 * spine size. The functions keep no state.
 */
#include "features/bookshelf/domain/passed_shelf.h"

#include "core/navigation/quillo_route_args.h"

#include <algorithm>
#include <array>

namespace velmora {

QString PassedPhotoMonthBook::sessionLocation() const
{
    QuilloRouteArgs args;
    args.mode = QuilloMode::Passed;
    args.year = year;
    args.month = month;
    return args.toQuilloPath();
}

// The member defaults are the desktop sizes; compact overrides them one by one.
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

// Three units wider per counted photo, within the limits. With the compact sizes a count of 5
// gives 36 + 15 = 51, a count of 1 gives 39 and is raised to 44, and a count of 20 gives 96 and is
// cut to 88.
int PassedShelfMetrics::spineWidth(int count) const
{
    // In 64 bits: a huge count must clamp, not wrap.
    const qint64 width = qint64(baseSpineWidth) + 3 * qint64(count);
    return int(std::clamp<qint64>(width, minSpineWidth, maxSpineWidth));
}

// Half a unit taller per counted photo. With the compact sizes a count of 40 gives 132 + 20 = 152,
// and a count of 4 gives 134 and is raised to 138.
qreal PassedShelfMetrics::spineHeight(int count) const
{
    return std::clamp(baseSpineHeight + qreal(count) / 2, minSpineHeight, maxSpineHeight);
}

PassedMonthColors passedMonthColors(int month)
{
    static constexpr std::array<std::array<QRgb, 2>, 12> kColors{{
        {0xFFB5A89A, 0xFF7E6E62},
        {0xFFAEA69B, 0xFF746D62},
        {0xFFA7AE9F, 0xFF6D7564},
        {0xFF9FB0AA, 0xFF64746E},
        {0xFF99A7B0, 0xFF5F6F77},
        {0xFFAAA2B0, 0xFF6B6273},
        {0xFFB3A393, 0xFF786857},
        {0xFFA89A92, 0xFF70625A},
        {0xFFB0ACA0, 0xFF777165},
        {0xFFB29E98, 0xFF785F5A},
        {0xFFA09BAA, 0xFF665F72},
        {0xFF95A1AD, 0xFF5D6975},
    }};
    // Any month wraps into 0 to 11. The added 12 is for negative remainders: month 0 gives -1,
    // then 11, the last pair; month 13 gives 0, the first.
    const auto& pair = kColors[size_t(((month - 1) % 12 + 12) % 12)];
    return {QColor::fromRgba(pair[0]), QColor::fromRgba(pair[1])};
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
        // A year whose rows were all skipped gets no shelf.
        if (std::any_of(shelf.months.cbegin(), shelf.months.cend(), [](const PassedMonthSlot& s) { return s.book; }))
            shelves.append(shelf);
    }
    return shelves;
}

} // namespace velmora
