/*
 * Sorts memories into one immutable snapshot, then builds views that hold a shared pointer to it
 * plus a range or positions. The snapshot therefore lives as long as some view still uses it.
 */
#include "core/models/sorted_memories.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace velmora {

namespace {
// The same order as compareMemoryItemDesc, on keys computed once per memory:
// comparing local date-times directly converts both on every comparison.
qint64 effectiveMs(const MemoryPhoto& photo)
{
    const QDateTime& when = photo.takenAt ? *photo.takenAt : photo.createdAt;
    // An invalid date gets the smallest key, so it sorts last; an invalid takenAt does not fall
    // back to createdAt.
    return when.isValid() ? when.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}
} // namespace

std::shared_ptr<const SortedMemories> SortedMemories::sort(const QList<MemoryItem>& memories)
{
    const qsizetype n = memories.size();
    std::vector<qint64> when(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i)
        when[size_t(i)] = effectiveMs(memories[i].photo);
    std::vector<qsizetype> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), qsizetype(0));
    // Sorts indices, so each memory is copied only once, into its final place.
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (when[size_t(a)] != when[size_t(b)])
            return when[size_t(a)] > when[size_t(b)];
        // std::sort is not stable, so the id settles ties: of ids 7 and 9 at the same time, 9
        // comes first.
        return memories[a].photo.id > memories[b].photo.id;
    });

    auto sorted = std::make_shared<SortedMemories>();
    sorted->m_entries.reserve(static_cast<size_t>(n));
    for (const qsizetype i : order) {
        const MemoryItem& item = memories[i];
        const QDateTime& at = item.photo.takenAt ? *item.photo.takenAt : item.photo.createdAt;
        // The month must be the local one: 23:30 UTC on 31 January is already February at UTC+2.
        const QDate day = at.timeSpec() == Qt::LocalTime ? at.date() : at.toLocalTime().date();
        sorted->m_entries.push_back(Entry{item, when[size_t(i)], day.year(), day.month()});
    }
    return sorted;
}

// Bounds are not checked here; begin 10 with count 3 covers entries 10 to 12.
MemoryList MemoryList::run(SharedSortedMemories all, qsizetype begin, qsizetype count)
{
    MemoryList list;
    list.m_all = std::move(all);
    list.m_begin = begin;
    list.m_count = count;
    return list;
}

MemoryList MemoryList::picked(SharedSortedMemories all, QList<qsizetype> positions)
{
    MemoryList list;
    list.m_all = std::move(all);
    // Makes size() and position() read m_positions, even when it is empty.
    list.m_picked = true;
    list.m_positions = std::move(positions);
    return list;
}

// A default-built list has size 0, so its null m_all is never read.
QList<MemoryItem> MemoryList::toList() const
{
    QList<MemoryItem> items;
    items.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        items.append(at(i));
    return items;
}

} // namespace velmora
