/*
 * Checks how sorted memories are dealt out into books, by mood and by custom records. The tests
 * sort their memories with SortedMemories::sort, pass the result to groupIntoMoodBooks or
 * groupIntoCustomBooks, and compare ids, covers and locations by position. A mood book is made for
 * each key asked for, even when it stays empty, while a custom book without a memory is dropped.
 * That difference decides whether a cover can be missing.
 */
#include "book_test_memories.h"
#include "features/custom_book/domain/custom_shelf_book.h"
#include "features/memory_list/domain/mood_book.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::at;
using testing::memory;

// Keeps the list's order, so one comparison checks both which memories a book holds and how they
// are sorted.
QList<qint64> memoryIdsOf(const MemoryList& list)
{
    QList<qint64> ids;
    for (qsizetype i = 0; i < list.size(); ++i)
        ids.append(list.at(i).photo.id);
    return ids;
}

const QString kHappy = QStringLiteral("happy");
const QString kTear = QStringLiteral("tear");
const QString kCalm = QStringLiteral("calm");

TEST(MoodBooks, EveryMoodOfAPhotoCountsOncePerBook)
{
    // Memory 1 has two moods and belongs in two books; memory 2 repeats one mood and must appear
    // once in its book. Memory 3 has no mood and memory 4 an unknown one, so neither lands in a
    // book.
    const QList<MemoryItem> memories{
        memory(1, at(2024, 1, 1), {kHappy, kTear}), memory(2, at(2024, 2, 1), {kHappy, kHappy, QString()}),
        memory(3, at(2024, 3, 1), {QString()}), memory(4, at(2024, 3, 1), {QStringLiteral("angry")}), // not a mood key
        memory(5, at(2023, 1, 1), {kCalm}), // a reaction alone
    };
    // Rows follow the order of allMoodKeys(), since books are matched by index. Happy lists 2
    // before 1 because February is newer than January.
    const struct {
        QString mood;
        QList<qint64> ids;
    } expected[] = {
        {QStringLiteral("like"), {}},
        {kHappy, {2, 1}},
        {QStringLiteral("softlove"), {}},
        {QStringLiteral("funny"), {}},
        {QStringLiteral("nostalgic"), {}},
        {kCalm, {5}},
        {kTear, {1}},
        {QStringLiteral("surprised"), {}},
        {QStringLiteral("scared"), {}},
        {QStringLiteral("tired"), {}},
    };
    const QList<MoodBook> books = groupIntoMoodBooks(SortedMemories::sort(memories), allMoodKeys());
    // Stops here on a wrong count, as the loop would otherwise index past the ten expected rows.
    ASSERT_EQ(books.size(), 10);
    for (qsizetype i = 0; i < books.size(); ++i) {
        EXPECT_EQ(books[i].mood, expected[i].mood);
        EXPECT_EQ(memoryIdsOf(books[i].memories), expected[i].ids) << books[i].mood.toStdString();
    }
}

TEST(MoodBooks, NoMemoriesGiveTenEmptyBooksThatCannotBeOpened)
{
    const QList<MoodBook> books = groupIntoMoodBooks(SortedMemories::sort({}), allMoodKeys());
    ASSERT_EQ(books.size(), 10);
    for (const MoodBook& book : books) {
        EXPECT_TRUE(book.memories.isEmpty());
        // A mood book can be empty, so its cover is a pointer that callers must check for null.
        EXPECT_EQ(book.coverPhoto(), nullptr);
        EXPECT_TRUE(book.detailLocation().isEmpty());
    }
}

TEST(MoodBooks, OpensAtTheNewestMemoryWithinTheMood)
{
    // Only the keys passed in get a book, so {kCalm} gives one. The older memory comes first in
    // the input to show that the newest is chosen by date.
    const QList<MoodBook> books = groupIntoMoodBooks(
        SortedMemories::sort({memory(3, at(2024, 1, 1), {kCalm}), memory(12, at(2024, 5, 1), {kCalm})}), {kCalm});
    ASSERT_EQ(books.size(), 1);
    ASSERT_NE(books[0].coverPhoto(), nullptr);
    EXPECT_EQ(books[0].coverPhoto()->photo.id, 12);
    EXPECT_EQ(books[0].detailLocation(), QStringLiteral("/memories/12?scope=mood&mood=calm"));
}

// Leaving out the cover means that none was chosen for the book.
CustomBookRecord record(qint64 id, QList<qint64> photoIds, std::optional<qint64> cover = std::nullopt)
{
    CustomBookRecord r;
    r.id = id;
    r.title = QStringLiteral("本%1").arg(id);
    r.photoIds = std::move(photoIds);
    r.coverPhotoId = cover;
    return r;
}

TEST(CustomBooks, FillsBooksWithTheirMemoriesInMemoryOrder)
{
    const QList<MemoryItem> memories{memory(1, at(2024, 1, 1)), memory(2, at(2024, 3, 1)), memory(3, at(2024, 2, 1)),
        memory(4, at(2024, 2, 1), {kHappy})};
    // In the first row 1, 3, 2, 4 becomes 2, 4, 3, 1: March, then the two of 1 February with the
    // larger id first, then January. Ids 77 and 78 belong to no memory.
    const struct {
        const char* name = nullptr;
        QList<CustomBookRecord> records;
        QList<qint64> bookIds;
        QList<QList<qint64>> photoIds;
        QList<qint64> coverIds;
    } cases[] = {
        {"the records' order is kept; photos sorted newest first, equal dates larger id first",
            {record(9, {1, 3, 2, 4}), record(4, {3})}, {9, 4}, {{2, 4, 3, 1}, {3}}, {2, 3}},
        {"photos without meanings are left out", {record(1, {1, 77, 2})}, {1}, {{2, 1}}, {2}},
        {"a book without any memory is left off the shelf", {record(1, {77, 78}), record(2, {}), record(3, {1})}, {3},
            {{1}}, {1}},
        {"the chosen cover when it is still in the book", {record(1, {1, 2}, 1)}, {1}, {{2, 1}}, {1}},
        {"a cover taken out of the book falls back to the newest", {record(1, {1, 3}, 2)}, {1}, {{3, 1}}, {3}},
        {"a reaction-only memory fills a book", {record(1, {4})}, {1}, {{4}}, {4}},
    };
    for (const auto& c : cases) {
        const QList<CustomShelfBook> books = groupIntoCustomBooks(SortedMemories::sort(memories), c.records);
        ASSERT_EQ(books.size(), c.bookIds.size()) << c.name;
        for (qsizetype i = 0; i < books.size(); ++i) {
            EXPECT_EQ(books[i].id, c.bookIds[i]) << c.name;
            EXPECT_EQ(memoryIdsOf(books[i].memories), c.photoIds[i]) << c.name;
            // cover() is read without a null check, which holds because a book with no memory
            // never reaches the shelf.
            EXPECT_EQ(books[i].cover().photo.id, c.coverIds[i]) << c.name;
            // The same cover as the store's own rule.
            const auto reference = resolveCustomBookCover(c.records[0].coverPhotoId, books[i].memories.toList());
            // records[0] is sure to belong to books[i] only when there is a single record, so the
            // result is compared only then.
            if (c.records.size() == 1) {
                EXPECT_EQ(reference->photo.id, c.coverIds[i]) << c.name;
            }
        }
    }
}

TEST(CustomBooks, NoMemoriesNoBooksAndTheLocationCarriesTheBook)
{
    EXPECT_TRUE(groupIntoCustomBooks(SortedMemories::sort({}), {record(1, {1})}).isEmpty());
    const QList<CustomShelfBook> books = groupIntoCustomBooks(
        SortedMemories::sort({memory(12, at(2024, 1, 1)), memory(5, at(2023, 1, 1))}), {record(3, {5, 12}, 5)});
    ASSERT_EQ(books.size(), 1);
    // The location opens at 12, the newest memory, not at the chosen cover 5.
    EXPECT_EQ(books[0].detailLocation(), QStringLiteral("/memories/12?book=3"));
}

} // namespace
} // namespace velmora
