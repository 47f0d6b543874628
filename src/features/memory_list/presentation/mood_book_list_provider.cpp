/*
 * Serves one row per mood, rebuilt from the live memory list. openSources() starts the single
 * query, rebuild() sorts its value and groups it by mood, and the model methods read the stored
 * books. Roles that need a cover must cope with a book that has none, since a mood can be without
 * memories.
 */
#include "features/memory_list/presentation/mood_book_list_provider.h"

#include "core/database/app_database.h"
#include "core/database/daos/memory_dao.h"
#include "core/presentation/book_cover_source.h"

namespace velmora {

MoodBookListProvider::MoodBookListProvider(QObject* parent)
    : BookListModel(parent)
{
}

MoodBookListProvider::MoodBookListProvider(AppDatabase* database, QObject* parent)
    : BookListModel(parent)
{
    start(database);
}

MoodBookListProvider::~MoodBookListProvider() = default;

void MoodBookListProvider::openSources(AppDatabase& database)
{
    m_memories = database.memoryDao().watchMemories();
    // There is no second source here, hence the null pointer.
    follow(m_memories.get(), nullptr);
}

void MoodBookListProvider::rebuild()
{
    // The full key list is passed along with the memories, which is how a mood without memories
    // still gets its book and its row.
    m_books = groupIntoMoodBooks(SortedMemories::sort(*m_memories->value()), allMoodKeys());
}

int MoodBookListProvider::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_books.size());
}

QVariant MoodBookListProvider::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_books.size())
        return {};
    const MoodBook& book = m_books[index.row()];
    // Null when the book has no cover; the two cover roles below then answer id 0 and a default
    // photo source.
    const MemoryItem* cover = book.coverPhoto();
    switch (role) {
    case MoodRole:
        return book.mood;
    case MemoryCountRole:
        return int(book.memories.size());
    case CoverPhotoIdRole:
        return cover ? cover->photo.id : qint64(0);
    case CoverSourceRole:
        return QVariant::fromValue(cover ? bookCoverSource(cover->photo) : AppPhotoSource());
    case LocationRole:
        return book.detailLocation();
    default:
        return {};
    }
}

QHash<int, QByteArray> MoodBookListProvider::roleNames() const
{
    return {{MoodRole, "mood"}, {MemoryCountRole, "memoryCount"}, {CoverPhotoIdRole, "coverPhotoId"},
        {CoverSourceRole, "coverSource"}, {LocationRole, "location"}};
}

} // namespace velmora
