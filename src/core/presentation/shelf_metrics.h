#pragma once

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace velmora {

class MemoryList;

// What a spine's size depends on: how many memories, how much was written in
// their latest entries, and how many of those carry a mood.
struct SpineStats {
    int memories = 0;
    int averageLength = 0; // rounded mean, in UTF-16 code units
    int moods = 0;
};
[[nodiscard]] SpineStats spineStatsOf(const MemoryList& memories);

// The sizes of one bookshelf layout (desktop or narrow), as QML's shelfMetrics.
class ShelfMetrics {
    Q_GADGET
    QML_VALUE_TYPE(shelfMetrics)
    Q_PROPERTY(bool desktop MEMBER desktop)
    Q_PROPERTY(qreal shelfPadding MEMBER shelfPadding)
    Q_PROPERTY(qreal emptySpineWidth MEMBER emptySpineWidth)
    Q_PROPERTY(qreal emptySpineHeight MEMBER emptySpineHeight)
    Q_PROPERTY(qreal yearLabelSize MEMBER yearLabelSize)
    Q_PROPERTY(qreal spineLabelSize MEMBER spineLabelSize)
    Q_PROPERTY(qreal spineCountSize MEMBER spineCountSize)
    Q_PROPERTY(qreal titleTagSize MEMBER titleTagSize)
    Q_PROPERTY(qreal moodTint MEMBER moodTint)
    Q_PROPERTY(qreal moodCountSize MEMBER moodCountSize)
    Q_PROPERTY(qreal tabSize MEMBER tabSize)
    Q_PROPERTY(qreal subtitleSize MEMBER subtitleSize)
public:
    bool desktop = true;
    qreal shelfPadding = 144;
    qreal emptySpineWidth = 50;
    qreal emptySpineHeight = 224;
    int minSpineWidth = 72;
    int maxSpineWidth = 176;
    int minSpineHeight = 246;
    int maxSpineHeight = 380;
    qreal minWindowWidth = 68;
    qreal maxWindowWidth = 120;
    qreal minWindowHeight = 108;
    qreal maxWindowHeight = 160;
    qreal yearLabelSize = 34;
    qreal spineLabelSize = 26;
    qreal spineCountSize = 20;
    qreal titleTagSize = 19;
    qreal moodTileMinWidth = 220;
    qreal moodTileMaxWidth = 270;
    bool capMoodTileWidth = true;
    qreal moodTint = 0.3;
    int moodMaxColumns = 5;
    qreal moodCountSize = 26;
    qreal tabSize = 29;
    qreal subtitleSize = 26;

    [[nodiscard]] static ShelfMetrics forDesktop();
    [[nodiscard]] static ShelfMetrics forNarrow();

    // A spine thickens with its memories and grows taller with what was
    // written and how many entries carry a mood.
    [[nodiscard]] QSizeF spineSize(const SpineStats& stats) const;
    Q_INVOKABLE QSizeF spineSize(int memories, int averageLength, int moods) const
    {
        return spineSize(SpineStats{memories, averageLength, moods});
    }
    // The photo window on a spine of that size.
    Q_INVOKABLE QSizeF windowSize(QSizeF spine) const;

    // The mood grid for an available width: columns, and each tile's width.
    Q_INVOKABLE int moodColumns(qreal availableWidth) const;
    Q_INVOKABLE qreal moodTileWidth(qreal availableWidth) const;

    bool operator==(const ShelfMetrics&) const = default;

private:
    [[nodiscard]] qreal moodContentWidth(qreal availableWidth) const;
};

} // namespace velmora
