/*
 * Checks how memories are filed into one book per month and which photo becomes each cover.
 * Memories are first sorted into newest-first order and then grouped together with the stored
 * cover preferences; the table compares year, month, page order and cover for each case. A
 * separate test shows that the cover has no say in where a book opens.
 */
#include "../book_test_memories.h"
#include "features/memory_list/domain/monthly_memory_book.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::at;
using testing::memory;

// A book as the table expects it, with its photo ids in page order.
struct ExpectedBook {
    int year;
    int month;
    QList<qint64> photoIds;
    qint64 coverId;
};

QList<qint64> idsOf(const MemoryList& list)
{
    QList<qint64> ids;
    for (qsizetype i = 0; i < list.size(); ++i)
        ids.append(list.at(i).photo.id);
    return ids;
}

// Fields not set here keep their zero values, including any time of change. In the table the place
// in the list therefore stands for recency: the first of two preferences for a month wins.
MonthlyBookPreference preference(int year, int month, qint64 coverPhotoId)
{
    MonthlyBookPreference p{};
    p.year = year;
    p.month = month;
    p.coverPhotoId = coverPhotoId;
    return p;
}

TEST(MonthBooks, GroupsByMonthOfTheEffectiveDateWithTheCoverRule)
{
    // A preference counts if its photo is among the pages of that very month. For June 2024 the
    // preferred photo 3 lies in July, so the cover falls back to 2, the newest. A memory without a
    // taken-at date is filed by its row's creation time, and one minute around midnight is enough
    // to part February 29 from March 1.
    const struct {
        const char* name = nullptr;
        QList<MemoryItem> memories;
        QList<MonthlyBookPreference> preferences;
        QList<ExpectedBook> books;
    } cases[] = {
        {"no memories", {}, {}, {}},
        {"newest month first, each month newest first, input order ignored",
            {memory(1, at(2023, 5, 2)), memory(2, at(2024, 1, 9)), memory(3, at(2023, 5, 20)),
                memory(4, at(2023, 12, 31, 23, 59))},
            {}, {{2024, 1, {2}, 2}, {2023, 12, {4}, 4}, {2023, 5, {3, 1}, 3}}},
        {"without taken-at the row's creation time files it",
            {memory(1, std::nullopt, {QString()}, at(2022, 3, 4)), memory(2, at(2022, 4, 1))}, {},
            {{2022, 4, {2}, 2}, {2022, 3, {1}, 1}}},
        {"equal dates: the larger photo id first and as the default cover",
            {memory(7, at(2024, 2, 10)), memory(9, at(2024, 2, 10)), memory(8, at(2024, 2, 10))}, {},
            {{2024, 2, {9, 8, 7}, 9}}},
        {"month edges in local time", {memory(1, at(2024, 2, 29, 23, 59)), memory(2, at(2024, 3, 1, 0, 0))}, {},
            {{2024, 3, {2}, 2}, {2024, 2, {1}, 1}}},
        {"a memory whose only meaning is a reaction counts", {memory(1, at(2024, 6, 1), {QStringLiteral("happy")})}, {},
            {{2024, 6, {1}, 1}}},
        {"a preference picks the cover", {memory(1, at(2024, 6, 1)), memory(2, at(2024, 6, 2))},
            {preference(2024, 6, 1)}, {{2024, 6, {2, 1}, 1}}},
        {"a preference whose photo is no longer in the month falls back to the newest",
            {memory(1, at(2024, 6, 1)), memory(2, at(2024, 6, 2)), memory(3, at(2024, 7, 1))},
            {preference(2024, 6, 3), preference(2024, 7, 99)}, {{2024, 7, {3}, 3}, {2024, 6, {2, 1}, 2}}},
        {"of two preferences for one month the most recently updated wins",
            {memory(1, at(2024, 6, 1)), memory(2, at(2024, 6, 2)), memory(3, at(2024, 6, 3))},
            {preference(2024, 6, 1), preference(2024, 6, 2)}, {{2024, 6, {3, 2, 1}, 1}}},
        {"a preference of another year's same month does not apply",
            {memory(1, at(2024, 6, 1)), memory(2, at(2024, 6, 2))}, {preference(2023, 6, 1)}, {{2024, 6, {2, 1}, 2}}},
    };
    for (const auto& c : cases) {
        // Grouping works on the sorted type, so the unordered input has to pass through the sort
        // first.
        const QList<MonthlyMemoryBook> books = groupIntoMonthBooks(SortedMemories::sort(c.memories), c.preferences);
        // Stops before the loop could read past the shorter list; it also ends the test, so later
        // cases do not run.
        ASSERT_EQ(books.size(), c.books.size()) << c.name;
        for (qsizetype i = 0; i < books.size(); ++i) {
            EXPECT_EQ(books[i].year, c.books[i].year) << c.name;
            EXPECT_EQ(books[i].month, c.books[i].month) << c.name;
            EXPECT_EQ(idsOf(books[i].memories), c.books[i].photoIds) << c.name;
            EXPECT_EQ(books[i].cover().photo.id, c.books[i].coverId) << c.name;
        }
    }
}

TEST(MonthBooks, OpensAtTheNewestMemoryOutsideAnyBook)
{
    // Photo 5 is the chosen cover while 12 is newer, so the two rules give different answers here.
    const QList<MonthlyMemoryBook> books = groupIntoMonthBooks(
        SortedMemories::sort({memory(12, at(2024, 6, 9)), memory(5, at(2024, 6, 1))}), {preference(2024, 6, 5)});
    ASSERT_EQ(books.size(), 1);
    // The chosen cover does not change where the book opens.
    EXPECT_EQ(books[0].detailLocation(), QStringLiteral("/memories/12"));
}

} // namespace
} // namespace velmora
