#pragma once

#include "core/database/row_records.h"
#include "core/models/sorted_memories.h"
#include "core/utils/group_by_year.h"

#include <QList>
#include <QString>

namespace velmora {

// The memories of one calendar month; never empty.
struct MonthlyMemoryBook {
    int year = 0;
    int month = 0; // 1 to 12
    MemoryList memories;
    qsizetype coverIndex = 0; // into memories

    [[nodiscard]] const MemoryItem& cover() const { return memories.at(coverIndex); }
    // Opens the detail view at the newest memory, outside any custom book.
    [[nodiscard]] QString detailLocation() const;
};

// One book per month that holds memories, newest month first. The cover is
// the photo of the month's most recently updated preference when that photo
// is still a memory of the month, otherwise the month's newest memory.
// preferences: most recently updated first.
[[nodiscard]] QList<MonthlyMemoryBook> groupIntoMonthBooks(
    const SharedSortedMemories& memories, const QList<MonthlyBookPreference>& preferences);

// Month books per year, each year December to January.
[[nodiscard]] inline QList<YearGroup<MonthlyMemoryBook>> groupBooksByYear(const QList<MonthlyMemoryBook>& books)
{
    return groupByYearDesc(
        books, [](const MonthlyMemoryBook& b) { return b.year; }, [](const MonthlyMemoryBook& b) { return b.month; });
}

} // namespace velmora
