/*
 * Sorts memories into one book per requested mood. groupIntoMoodBooks() first collects the
 * positions of matching memories for each key, then builds the books from those positions over the
 * shared list. allMoodKeys() supplies the keys for the full set of moods.
 */
#include "features/memory_list/domain/mood_book.h"

#include "core/navigation/locations.h"
#include "core/presentation/mood_table.h"

#include <QVarLengthArray>

namespace velmora {

QString MoodBook::detailLocation() const
{
    const MemoryItem* cover = coverPhoto();
    return cover ? moodBookDetailLocation(cover->photo.id, mood) : QString();
}

QStringList allMoodKeys()
{
    QStringList keys;
    for (const MoodOption& option : moodOptions())
        keys.append(option.key);
    return keys;
}

QList<MoodBook> groupIntoMoodBooks(const SharedSortedMemories& memories, const QStringList& moodKeys)
{
    const qsizetype keyCount = moodKeys.size();
    QList<QList<qsizetype>> positions(keyCount);
    const qsizetype n = memories ? memories->size() : 0;
    // Marks the keys the current memory has already matched. Without it, two calm meanings on one
    // photo would put that photo in the calm book twice.
    QVarLengthArray<bool, 16> taken(keyCount);
    // One walk in memory order keeps every book in memory order.
    for (qsizetype i = 0; i < n; ++i) {
        std::fill(taken.begin(), taken.end(), false);
        for (const MemoryMeaning& meaning : memories->at(i).meanings) {
            // A meaning without a mood belongs to no book, even if moodKeys held an empty key.
            if (meaning.mood.isEmpty())
                continue;
            for (qsizetype k = 0; k < keyCount; ++k) {
                // The scan goes on after a match, so a key listed twice fills both of its books.
                if (!taken[k] && meaning.mood == moodKeys[k]) {
                    taken[k] = true;
                    positions[k].append(i);
                }
            }
        }
    }
    QList<MoodBook> books;
    books.reserve(keyCount);
    for (qsizetype k = 0; k < keyCount; ++k)
        books.append({moodKeys[k], MemoryList::picked(memories, std::move(positions[k]))});
    return books;
}

} // namespace velmora
