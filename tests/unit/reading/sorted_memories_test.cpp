/*
 * Checks the order that the memory books are built on. SortedMemories::sort is compared with a
 * plain std::sort over random memories, then groupByYearDesc is checked on simple items and
 * groupBooksByYear on month books. The order is newest first throughout, and the year and month
 * stored with each entry must come from local time.
 */
#include "book_test_memories.h"
#include "core/models/sorted_memories.h"
#include "core/utils/group_by_year.h"
#include "features/memory_list/domain/monthly_memory_book.h"

#include <QTimeZone>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace velmora {
namespace {

using testing::at;
using testing::memory;

TEST(SortedMemories, FollowsTheMemoryOrderWithMixedClocksAndTies)
{
    // Dates from a few values so ties are common; some in UTC, some without taken-at.
    std::mt19937 random(7);
    QList<MemoryItem> memories;
    for (qint64 id = 1; id <= 400; ++id) {
        // Days stop at 28 so that every month has them. Times at the edges of a day make the
        // clocks disagree: at UTC+9, 00:00 on 1 January 2021 is still 31 December 2020 in UTC, yet
        // the entry must say January 2021.
        const QDateTime local = at(2020 + int(random() % 3), 1 + int(random() % 12), 1 + int(random() % 28),
            int(random() % 2) * 23, int(random() % 2) * 59);
        switch (random() % 3) {
        case 0:
            memories.append(memory(id, local));
            break;
        case 1:
            memories.append(memory(id, local.toTimeZone(QTimeZone::utc())));
            break;
        default:
            // Without a taken-at, the created date takes its place in the order.
            memories.append(memory(id, std::nullopt, {QString()}, local));
            break;
        }
    }
    QList<MemoryItem> expected = memories;
    // std::sort does not keep the order of equal items, so the comparison by id below holds only
    // if the comparator settles ties itself.
    std::sort(expected.begin(), expected.end(), compareMemoryItemDesc);

    const auto sorted = SortedMemories::sort(memories);
    ASSERT_EQ(sorted->size(), expected.size());
    for (qsizetype i = 0; i < sorted->size(); ++i) {
        ASSERT_EQ(sorted->at(i).photo.id, expected[i].photo.id) << i;
        const MemoryPhoto& photo = expected[i].photo;
        const QDate day = photo.takenAt.value_or(photo.createdAt).toLocalTime().date();
        EXPECT_EQ(sorted->entry(i).year, day.year());
        EXPECT_EQ(sorted->entry(i).month, day.month());
    }
}

struct Dated {
    int year;
    int key;
    // Tells items with equal year and key apart, and takes part in operator==.
    char tag;
    bool operator==(const Dated&) const = default;
};

TEST(GroupByYearDesc, YearsNewestFirstItemsByKeyDescendingEqualKeysInOrder)
{
    const QList<Dated> items{
        {2022, 3, 'a'}, {2024, 1, 'b'}, {2022, 11, 'c'}, {2024, 12, 'd'}, {2022, 3, 'e'}, {2023, 5, 'f'}};
    const auto groups = groupByYearDesc(
        items, [](const Dated& d) { return d.year; }, [](const Dated& d) { return d.key; });
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].year, 2024);
    EXPECT_EQ(groups[0].items, (QList<Dated>{{2024, 12, 'd'}, {2024, 1, 'b'}}));
    EXPECT_EQ(groups[1].year, 2023);
    EXPECT_EQ(groups[2].year, 2022);
    // a and e share the key 3 and stay in input order.
    EXPECT_EQ(groups[2].items, (QList<Dated>{{2022, 11, 'c'}, {2022, 3, 'a'}, {2022, 3, 'e'}}));
    EXPECT_TRUE(groupByYearDesc(
        QList<Dated>{}, [](const Dated& d) { return d.year; },
        [](const Dated& d) {
            return d.key;
        }).isEmpty());
}

TEST(GroupByYearDesc, MonthBooksRunDecemberToJanuary)
{
    const auto books = groupIntoMonthBooks(
        SortedMemories::sort({memory(1, at(2023, 1, 5)), memory(2, at(2024, 3, 5)), memory(3, at(2023, 12, 5))}), {});
    const auto years = groupBooksByYear(books);
    ASSERT_EQ(years.size(), 2);
    EXPECT_EQ(years[0].year, 2024);
    ASSERT_EQ(years[1].items.size(), 2);
    // Items count from the newest month, so index 0 is December here, not January.
    EXPECT_EQ(years[1].items[0].month, 12);
    EXPECT_EQ(years[1].items[1].month, 1);
}

} // namespace
} // namespace velmora
