/*
 * Supplies the custom books as list rows and the height their shelf needs. openSources follows two
 * live queries, the memories and the book records, and rebuild joins their values into m_books.
 * Roles and shelfHeight are worked out from that list when read; the metrics affect only the
 * height.
 */
#include "features/custom_book/presentation/custom_book_list_provider.h"

#include "core/database/app_database.h"
#include "core/database/daos/custom_book_dao.h"
#include "core/database/daos/memory_dao.h"
#include "core/presentation/book_cover_source.h"

#include <algorithm>

namespace velmora {

CustomBookListProvider::CustomBookListProvider(QObject* parent)
    : BookListModel(parent)
{
    // The height depends on the books as well as on the metrics, so each change of the list
    // announces it too. The other constructor delegates to this one and so has the connection
    // before it starts.
    connect(this, &BookListModel::changed, this, &CustomBookListProvider::shelfHeightChanged);
}

CustomBookListProvider::CustomBookListProvider(AppDatabase* database, QObject* parent)
    : CustomBookListProvider(parent)
{
    start(database);
}

void CustomBookListProvider::setMetrics(const ShelfMetrics& metrics)
{
    if (metrics == m_metrics)
        return;
    m_metrics = metrics;
    // No row depends on the metrics, so the model is not reset. This signal also serves as the
    // notifier of the metrics property.
    Q_EMIT shelfHeightChanged();
}

CustomBookListProvider::~CustomBookListProvider() = default;

void CustomBookListProvider::openSources(AppDatabase& database)
{
    m_memories = database.memoryDao().watchMemories();
    m_records = database.customBookDao().watchBooks();
    follow(m_memories.get(), m_records.get());
}

void CustomBookListProvider::closeSources()
{
    // Only the queries go; m_books is emptied separately by clearBooks.
    m_memories.reset();
    m_records.reset();
}

void CustomBookListProvider::rebuild()
{
    // Needs a value in both queries, as neither pointer is checked. Since either query may change
    // the result, the whole list is built again.
    m_books = groupIntoCustomBooks(SortedMemories::sort(*m_memories->value()), *m_records->value());
}

int CustomBookListProvider::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_books.size());
}

QVariant CustomBookListProvider::data(const QModelIndex& index, int role) const
{
    // A row past the end answers an empty value, as does an unknown role.
    if (!index.isValid() || index.row() >= m_books.size())
        return {};
    const CustomShelfBook& book = m_books[index.row()];
    switch (role) {
    case BookIdRole:
        return book.id;
    case TitleRole:
        return book.title;
    case MemoryCountRole:
        return int(book.memories.size());
    case CoverPhotoIdRole:
        return book.cover().photo.id;
    case CoverSourceRole:
        return QVariant::fromValue(bookCoverSource(book.cover().photo));
    case LocationRole:
        return book.detailLocation();
    case AverageLengthRole:
        // The stats are not stored: this role and the mood count each work them out from the
        // book's memories on every read.
        return spineStatsOf(book.memories).averageLength;
    case MoodCountRole:
        return spineStatsOf(book.memories).moods;
    default:
        return {};
    }
}

// Goes through all books on each call, so its cost grows with the shelf. The width from spineSize
// is ignored. Starting at 0 gives the answer for an empty shelf.
qreal CustomBookListProvider::shelfHeight() const
{
    qreal tallest = 0;
    for (const CustomShelfBook& book : m_books)
        tallest = std::max(tallest, m_metrics.spineSize(spineStatsOf(book.memories)).height());
    return tallest;
}

QHash<int, QByteArray> CustomBookListProvider::roleNames() const
{
    // These names are what QML delegates bind to; renaming one breaks them without a compile error
    // here.
    return {{BookIdRole, "bookId"}, {TitleRole, "title"}, {MemoryCountRole, "memoryCount"},
        {CoverPhotoIdRole, "coverPhotoId"}, {CoverSourceRole, "coverSource"}, {LocationRole, "location"},
        {AverageLengthRole, "averageLength"}, {MoodCountRole, "moodCount"}};
}

} // namespace velmora
