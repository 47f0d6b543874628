/*
 * Turns the stored custom books into books the shelf can show, by matching their photo ids against
 * the sorted memories. groupIntoCustomBooks indexes the memories once, then works through the
 * records using positions in that read, which give both the order and the cover.
 */
#include "features/custom_book/domain/custom_shelf_book.h"

#include "core/navigation/locations.h"

#include <QHash>
#include <algorithm>

namespace velmora {

QString CustomShelfBook::detailLocation() const
{
    // first() needs a memory; groupIntoCustomBooks keeps this by leaving out books without one.
    return memoryDetailLocation(memories.first().photo.id, id);
}

QList<CustomShelfBook> groupIntoCustomBooks(
    const SharedSortedMemories& memories, const QList<CustomBookRecord>& records)
{
    QList<CustomShelfBook> books;
    if (records.isEmpty() || !memories || memories->size() == 0)
        return books;
    QHash<qint64, qsizetype> positionOf;
    positionOf.reserve(memories->size());
    for (qsizetype i = 0; i < memories->size(); ++i)
        positionOf.insert(memories->at(i).photo.id, i);

    for (const CustomBookRecord& record : records) {
        QList<qsizetype> positions;
        positions.reserve(record.photoIds.size());
        for (const qint64 photoId : record.photoIds) {
            const auto it = positionOf.constFind(photoId);
            if (it != positionOf.constEnd())
                positions.append(*it);
        }
        if (positions.isEmpty())
            continue;
        // Positions in the sorted read are memory order.
        std::sort(positions.begin(), positions.end());
        // unique drops only neighbouring equals, so the sort must come first: 4, 1, 4 becomes 1,
        // 4.
        positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
        // An index into positions, not into the sorted read: with positions 1, 4 and the cover
        // photo at 4, it is 1. It stays 0 when no cover is chosen or the chosen photo is not in
        // the book.
        qsizetype cover = 0;
        if (record.coverPhotoId) {
            for (qsizetype i = 0; i < positions.size(); ++i) {
                if (memories->at(positions[i]).photo.id == *record.coverPhotoId) {
                    cover = i;
                    break;
                }
            }
        }
        books.append({record.id, record.title, MemoryList::picked(memories, std::move(positions)), cover});
    }
    return books;
}

} // namespace velmora
