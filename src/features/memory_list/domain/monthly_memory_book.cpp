#include "features/memory_list/domain/monthly_memory_book.h"

#include "core/navigation/locations.h"

#include <QHash>
#include <algorithm>

namespace velmora {

namespace {
constexpr int monthKey(qint64 year, qint64 month)
{
    return int(year * 12 + (month - 1));
}
} // namespace

QString MonthlyMemoryBook::detailLocation() const
{
    return memoryDetailLocation(memories.first().photo.id);
}

QList<MonthlyMemoryBook> groupIntoMonthBooks(
    const SharedSortedMemories& memories, const QList<MonthlyBookPreference>& preferences)
{
    // The first preference of a month is its most recently updated one.
    QHash<int, qint64> coverOf;
    coverOf.reserve(preferences.size());
    for (const MonthlyBookPreference& preference : preferences) {
        const int key = monthKey(preference.year, preference.month);
        if (!coverOf.contains(key))
            coverOf.insert(key, preference.coverPhotoId);
    }

    // In memory order the month of the effective date never goes up again,
    // so each month is one run of neighbours, newest month first.
    QList<MonthlyMemoryBook> books;
    const qsizetype n = memories ? memories->size() : 0;
    for (qsizetype begin = 0; begin < n;) {
        const SortedMemories::Entry& head = memories->entry(begin);
        qsizetype end = begin + 1;
        while (end < n && memories->entry(end).month == head.month && memories->entry(end).year == head.year)
            ++end;
        MonthlyMemoryBook book{head.year, head.month, MemoryList::run(memories, begin, end - begin), 0};
        const auto preferred = coverOf.constFind(monthKey(head.year, head.month));
        if (preferred != coverOf.constEnd()) {
            for (qsizetype i = begin; i < end; ++i) {
                if (memories->at(i).photo.id == *preferred) {
                    book.coverIndex = i - begin;
                    break;
                }
            }
        }
        books.append(std::move(book));
        begin = end;
    }
    // Already newest month first; kept stable for dates before year 1.
    std::stable_sort(books.begin(), books.end(), [](const MonthlyMemoryBook& a, const MonthlyMemoryBook& b) {
        return a.year != b.year ? a.year > b.year : a.month > b.month;
    });
    return books;
}

} // namespace velmora
