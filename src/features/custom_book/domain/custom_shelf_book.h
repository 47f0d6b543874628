#pragma once

#include "core/models/custom_book_records.h"
#include "core/models/sorted_memories.h"

#include <QList>
#include <QString>

namespace velmora {

// A hand-made book as the shelf shows it: only photos that are memories, in
// memory order; never empty.
struct CustomShelfBook {
    qint64 id = 0;
    QString title;
    MemoryList memories;
    qsizetype coverIndex = 0; // into memories

    [[nodiscard]] const MemoryItem& cover() const { return memories.at(coverIndex); }
    // Opens the detail view at the newest memory, within this book.
    [[nodiscard]] QString detailLocation() const;
};

// The books in the records' order. A book none of whose photos is a memory is
// left off; it comes back when one of them gets a meaning again. The cover
// follows resolveCustomBookCover.
[[nodiscard]] QList<CustomShelfBook> groupIntoCustomBooks(
    const SharedSortedMemories& memories, const QList<CustomBookRecord>& records);

} // namespace velmora
