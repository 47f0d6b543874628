#pragma once

#include "core/models/sorted_memories.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velmora {

// The memories with at least one meaning of one mood; may be empty.
struct MoodBook {
    QString mood;
    MemoryList memories;

    // The newest memory, or nothing for an empty book.
    [[nodiscard]] const MemoryItem* coverPhoto() const { return memories.isEmpty() ? nullptr : &memories.first(); }
    // Opens the detail view at the newest memory within this mood; empty for an empty book.
    [[nodiscard]] QString detailLocation() const;
};

// One book per key, in the keys' order, empty ones included. A photo is in
// the book of every mood its meanings carry, once each.
[[nodiscard]] QList<MoodBook> groupIntoMoodBooks(const SharedSortedMemories& memories, const QStringList& moodKeys);
// The ten moods of the mood table, in its order.
[[nodiscard]] QStringList allMoodKeys();

} // namespace velmora
