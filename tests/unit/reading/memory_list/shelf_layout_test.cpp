/*
 * Checks the numbers a bookshelf is drawn with: spine sizes, mood grid columns, cover colours, tab
 * scaling and the hovered book. Tables of input and expected output drive the size, grid and tab
 * cases. Spine sizes start from SpineStats, which spineStatsOf gathers from a run of sorted
 * memories. The tests share no state; the hover mark is passed in and returned by value.
 */
#include "../book_test_memories.h"
#include "core/models/sorted_memories.h"
#include "core/presentation/bookshelf_style.h"
#include "core/presentation/shelf_metrics.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::at;
using testing::memory;

TEST(ShelfLayout, SpineSizeFollowsMemoriesWordsAndMoods)
{
    const ShelfMetrics desktop = ShelfMetrics::forDesktop();
    const ShelfMetrics narrow = ShelfMetrics::forNarrow();
    // The stats are memories, average length and moods, in that order. Ten memories give a width
    // of 102, inside the desktop range of 80 to 176, while 40 hit the upper bound. Rows hold the
    // metrics by reference, so desktop and narrow must outlive the table.
    const struct {
        const char* name = nullptr;
        const ShelfMetrics& metrics;
        SpineStats stats;
        QSizeF size;
    } cases[] = {
        {"one short memory is raised to the minimum width and height", desktop, {1, 0, 0}, {80, 250}},
        {"40 memories are clamped to the widest spine", desktop, {40, 0, 0}, {176, 250}},
        {"700 characters with a mood", desktop, {1, 700, 1}, {80, 347.5}},
        {"very long entries stop at the tallest spine", desktop, {10, 7000, 10}, {102, 380}},
        {"narrow: the same rule with its own bounds", narrow, {40, 0, 0}, {88, 132}},
        {"narrow: one long entry", narrow, {1, 700, 1}, {44, 196}},
        {"no memories stays at the minimum", desktop, {0, 0, 0}, {80, 250}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.metrics.spineSize(c.stats), c.size) << c.name;
}

TEST(ShelfLayout, SpineStatsReadTheLatestEntryOfEachMemory)
{
    // Two entries, and only the last may count: with the 70 characters of the first the average
    // would be (70 + 0 + 10) / 3, or 27, instead of 4.
    MemoryItem written = memory(1, at(2024, 3, 1), {QString(), QStringLiteral("happy")});
    written.meanings.first().body = QString(70, QLatin1Char('x'));
    written.meanings.last().body = QStringLiteral("海😀"); // 3 UTF-16 code units
    MemoryItem reaction = memory(2, at(2024, 3, 2), {QStringLiteral("calm")});
    reaction.meanings.last().body.clear();
    MemoryItem noMood = memory(3, at(2024, 3, 3));
    noMood.meanings.last().body = QString(10, QLatin1Char('y'));

    const auto all = SortedMemories::sort({written, reaction, noMood});
    const SpineStats stats = spineStatsOf(MemoryList::run(all, 0, all->size()));
    EXPECT_EQ(stats.memories, 3);
    EXPECT_EQ(stats.averageLength, 4); // (3 + 0 + 10) / 3 rounded
    EXPECT_EQ(stats.moods, 2);
    // An empty list gives 0 and must not divide by its size.
    EXPECT_EQ(spineStatsOf(MemoryList()).averageLength, 0);
}

TEST(ShelfLayout, MoodGridColumnsFollowTheWidth)
{
    const ShelfMetrics desktop = ShelfMetrics::forDesktop();
    const ShelfMetrics narrow = ShelfMetrics::forNarrow();
    // The expected tiles fit 40 taken off the width and 16 between columns: 1280 - 40 - 4 × 16 =
    // 1176, and 1176 / 5 = 235.2. Past the widest tile, 270 on desktop and 220 on narrow, extra
    // width stays unused.
    const struct {
        const ShelfMetrics& metrics;
        qreal width;
        int columns;
        qreal tile;
    } cases[] = {
        {desktop, 1000, 4, 228},
        {desktop, 1280, 5, 235.2},
        {desktop, 3000, 5, 270}, // the content stops growing at five widest tiles
        {desktop, 200, 1, 160},
        {narrow, 320, 2, 132},
        {narrow, 250, 1, 210},
        {narrow, 2000, 2, 220},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.metrics.moodColumns(c.width), c.columns) << c.width;
        EXPECT_NEAR(c.metrics.moodTileWidth(c.width), c.tile, 1e-9) << c.width;
    }
}

TEST(ShelfLayout, EmptyMoodBooksArePalerThanFullOnes)
{
    const MoodCoverColors full = BookshelfStyle::moodCover(QStringLiteral("happy"), false, 1.0);
    const MoodCoverColors empty = BookshelfStyle::moodCover(QStringLiteral("happy"), true, 1.0);
    const QColor page = QColor::fromRgba(0xFFF5EDE4);
    // Paler means nearer to the page colour: the sum of the red, green and blue differences, with
    // alpha left out.
    auto distance = [&](const QColor& c) {
        return std::abs(c.red() - page.red()) + std::abs(c.green() - page.green()) + std::abs(c.blue() - page.blue());
    };
    EXPECT_LT(distance(empty.cover), distance(full.cover));
    EXPECT_LT(distance(empty.binding), distance(full.binding));
    EXPECT_LT(distance(empty.stamp), distance(full.stamp));
    EXPECT_EQ(full.count, empty.count);
}

// The reading tabs shrink to the tighter side of their room and never grow;
// a side not laid out yet sets no limit.
TEST(ShelfLayout, ReadingTabsFitTheirRoom)
{
    struct Case {
        qreal width, height, naturalWidth, naturalHeight, fit;
    };
    // The fit is the smallest of 1, width / naturalWidth and height / naturalHeight: 350 × 15 for
    // 700 × 60 gives min(0.5, 0.25) = 0.25. A natural size of 0 gives 1.
    const Case cases[] = {
        {760, 64, 700, 60, 1},
        {350, 64, 700, 60, 0.5},
        {700, 30, 700, 60, 0.5},
        {350, 15, 700, 60, 0.25},
        {0, 0, 700, 60, 1},
        {0, 30, 700, 60, 0.5},
        {350, 64, 0, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(BookshelfStyle::selectorFit(c.width, c.height, c.naturalWidth, c.naturalHeight), c.fit)
            << c.width << "x" << c.height << " for " << c.naturalWidth << "x" << c.naturalHeight;
}

// The pointer moving from one book to the next may report the entry before
// the leave: the late leave must not clear the new book's mark.
TEST(ShelfLayout, HoveredBookFollowsThePointer)
{
    // -1 means no book is marked. A leave clears the mark only when it names the marked book:
    // after entering 3 and 7, leaving 3 keeps 7 and leaving 7 gives -1.
    qreal hovered = -1;
    hovered = BookshelfStyle::hoveredBookAfter(hovered, 3, true);
    EXPECT_EQ(hovered, 3);
    hovered = BookshelfStyle::hoveredBookAfter(hovered, 7, true);
    hovered = BookshelfStyle::hoveredBookAfter(hovered, 3, false);
    EXPECT_EQ(hovered, 7);
    hovered = BookshelfStyle::hoveredBookAfter(hovered, 7, false);
    EXPECT_EQ(hovered, -1);
}

} // namespace
} // namespace velmora
