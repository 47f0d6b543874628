/*
 * Supplies the month books as rows of a flat list model. openSources starts two live queries, one
 * on the memories and one on the monthly cover preferences, and passes both to follow. rebuild
 * then sorts and groups their current values into m_books, from which rowCount and data answer.
 */
#include "features/bookshelf/application/month_book_list_provider.h"

#include "core/database/app_database.h"
#include "core/database/daos/meaning_dao.h"
#include "core/database/daos/memory_dao.h"
#include "features/bookshelf/application/book_cover_source.h"

namespace velmora {

MonthBookListProvider::MonthBookListProvider(QObject* parent)
    : BookListModel(parent)
{
}

MonthBookListProvider::MonthBookListProvider(AppDatabase* database, QObject* parent)
    : BookListModel(parent)
{
    // Called here and not in the base constructor, so a virtual call made by start reaches the
    // openSources of this class.
    start(database);
}

MonthBookListProvider::~MonthBookListProvider() = default;

void MonthBookListProvider::openSources(AppDatabase& database)
{
    m_memories = database.memoryDao().watchMemories();
    m_preferences = database.meaningDao().watchMonthlyCoverPreferences();
    // follow gets plain pointers; the queries stay owned by the two members.
    follow(m_memories.get(), m_preferences.get());
}

void MonthBookListProvider::closeSources()
{
    m_memories.reset();
    m_preferences.reset();
}

void MonthBookListProvider::rebuild()
{
    // Both values are dereferenced unchecked, so this may run only once each query holds one.
    m_books = groupIntoMonthBooks(SortedMemories::sort(*m_memories->value()), *m_preferences->value());
}

int MonthBookListProvider::rowCount(const QModelIndex& parent) const
{
    // Rows have no children, so a valid parent answers 0.
    return parent.isValid() ? 0 : int(m_books.size());
}

QVariant MonthBookListProvider::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_books.size())
        return {};
    const MonthlyMemoryBook& book = m_books[index.row()];
    switch (role) {
    case YearRole:
        return book.year;
    case MonthRole:
        return book.month;
    case MemoryCountRole:
        return int(book.memories.size());
    case CoverPhotoIdRole:
        return book.cover().photo.id;
    case CoverSourceRole:
        return QVariant::fromValue(bookCoverSource(book.cover().photo));
    case LocationRole:
        return book.detailLocation();
    default:
        return {};
    }
}

QHash<int, QByteArray> MonthBookListProvider::roleNames() const
{
    return {{YearRole, "year"}, {MonthRole, "month"}, {MemoryCountRole, "memoryCount"},
        {CoverPhotoIdRole, "coverPhotoId"}, {CoverSourceRole, "coverSource"}, {LocationRole, "location"}};
}

} // namespace velmora
