/*
 * Sizes the bookshelf in two independent chains. For spines, spineStatsOf condenses a MemoryList
 * into three numbers, spineSize maps them to a width and height, and windowSize derives the photo
 * window from that result. For the mood grid, moodTileWidth takes its columns from moodColumns,
 * and both start from moodContentWidth, so column count and tile width agree.
 */
#include "core/presentation/shelf_metrics.h"

#include "core/models/sorted_memories.h"

#include <QtMath>
#include <algorithm>

namespace velmora {

namespace {
constexpr qreal kMoodGap = 16;
constexpr qreal kMoodSidePadding = 40;
} // namespace

SpineStats spineStatsOf(const MemoryList& memories)
{
    SpineStats stats;
    stats.memories = int(memories.size());
    if (memories.isEmpty())
        return stats;
    qint64 total = 0;
    for (qsizetype i = 0; i < memories.size(); ++i) {
        const auto& meanings = memories.at(i).meanings;
        if (meanings.isEmpty())
            continue;
        total += meanings.last().body.size();
        if (!meanings.last().mood.isEmpty())
            ++stats.moods;
    }
    // Memories without meanings add no length but still count in the divisor: lengths 100 and 201
    // plus one memory without meanings give 301 / 3, rounded to 100.
    stats.averageLength = int(qRound64(double(total) / double(stats.memories)));
    return stats;
}

ShelfMetrics ShelfMetrics::forDesktop()
{
    return {};
}

ShelfMetrics ShelfMetrics::forNarrow()
{
    ShelfMetrics m;
    m.desktop = false;
    m.shelfPadding = 16;
    m.emptySpineWidth = 26;
    m.emptySpineHeight = 118;
    m.minSpineWidth = 36;
    m.maxSpineWidth = 88;
    m.minSpineHeight = 128;
    m.maxSpineHeight = 196;
    m.minWindowWidth = 36;
    m.maxWindowWidth = 58;
    m.minWindowHeight = 56;
    m.maxWindowHeight = 82;
    m.yearLabelSize = 14;
    m.spineLabelSize = 11;
    m.spineCountSize = 10;
    m.titleTagSize = 14;
    m.moodTileMinWidth = 132;
    m.moodTileMaxWidth = 220;
    m.capMoodTileWidth = false;
    m.moodTint = 1.0;
    m.moodMaxColumns = 2;
    m.moodCountSize = 12;
    m.tabSize = 16;
    m.subtitleSize = 13;
    return m;
}

QSizeF ShelfMetrics::spineSize(const SpineStats& stats) const
{
    // On desktop 1 memory gives 75, raised to 80; 10 give 102; 35 give 177, cut to 176. std::clamp
    // needs the minimum plus its margin to stay at or below the maximum.
    const qreal width
        = std::clamp(qreal(stats.memories) * 3 + minSpineWidth, qreal(minSpineWidth + 8), qreal(maxSpineWidth));
    const qreal height = std::clamp(qreal(stats.averageLength) / 7 + minSpineHeight + stats.moods * 1.5,
        qreal(minSpineHeight + 4), qreal(maxSpineHeight));
    return {width, height};
}

QSizeF ShelfMetrics::windowSize(QSizeF spine) const
{
    return {std::clamp(spine.width() - 10, minWindowWidth, maxWindowWidth),
        std::clamp(0.44 * spine.height(), minWindowHeight, maxWindowHeight)};
}

qreal ShelfMetrics::moodContentWidth(qreal availableWidth) const
{
    return std::min(
        availableWidth - kMoodSidePadding, moodMaxColumns * moodTileMaxWidth + (moodMaxColumns - 1) * kMoodGap);
}

int ShelfMetrics::moodColumns(qreal availableWidth) const
{
    const qreal content = moodContentWidth(availableWidth);
    // n columns have n - 1 gaps between them, so one gap is added before dividing. Desktop at
    // width 1000: content 960, 976 / 236 = 4.1, so 4 columns of (960 - 48) / 4 = 228.
    const int columns = int(std::floor((content + kMoodGap) / (moodTileMinWidth + kMoodGap)));
    return std::clamp(columns, 1, moodMaxColumns);
}

qreal ShelfMetrics::moodTileWidth(qreal availableWidth) const
{
    const int columns = moodColumns(availableWidth);
    const qreal width = (moodContentWidth(availableWidth) - (columns - 1) * kMoodGap) / columns;
    return capMoodTileWidth ? std::min(width, moodTileMaxWidth) : std::max(width, qreal(0));
}

} // namespace velmora
