#pragma once

#include "core/models/memory_item.h"

#include <QList>
#include <memory>
#include <vector>

namespace velmora {

// One read of memories in memory order (compareMemoryItemDesc), held once and
// shared by every book built from it, so a book costs an index per memory and
// never a copy of one.
class SortedMemories {
public:
    struct Entry {
        MemoryItem item;
        qint64 when = 0; // effective date, ms since the epoch
        int year = 0; // calendar year and month of the effective date, local time
        int month = 0;
    };

    [[nodiscard]] static std::shared_ptr<const SortedMemories> sort(const QList<MemoryItem>& memories);

    [[nodiscard]] qsizetype size() const { return qsizetype(m_entries.size()); }
    [[nodiscard]] const Entry& entry(qsizetype i) const { return m_entries[i]; }
    [[nodiscard]] const MemoryItem& at(qsizetype i) const { return m_entries[i].item; }

private:
    std::vector<Entry> m_entries;
};

using SharedSortedMemories = std::shared_ptr<const SortedMemories>;

// Some memories of a SortedMemories, in memory order: a run of neighbours
// (a month) or picked positions (a mood or a hand-made book).
class MemoryList {
public:
    MemoryList() = default;
    [[nodiscard]] static MemoryList run(SharedSortedMemories all, qsizetype begin, qsizetype count);
    // positions must be ascending and distinct.
    [[nodiscard]] static MemoryList picked(SharedSortedMemories all, QList<qsizetype> positions);

    [[nodiscard]] qsizetype size() const { return m_picked ? m_positions.size() : m_count; }
    [[nodiscard]] bool isEmpty() const { return size() == 0; }
    [[nodiscard]] const MemoryItem& at(qsizetype i) const { return m_all->at(position(i)); }
    [[nodiscard]] const MemoryItem& first() const { return at(0); }
    // A copy as plain items, for callers that want a list.
    [[nodiscard]] QList<MemoryItem> toList() const;

private:
    [[nodiscard]] qsizetype position(qsizetype i) const { return m_picked ? m_positions[i] : m_begin + i; }

    SharedSortedMemories m_all;
    qsizetype m_begin = 0;
    qsizetype m_count = 0;
    bool m_picked = false;
    QList<qsizetype> m_positions;
};

} // namespace velmora
