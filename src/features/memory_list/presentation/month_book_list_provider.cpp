/*
 * Turns the live memory list and the live month cover preferences into one model row per month
 * book. openSources() creates both queries and hands them to follow(); rebuild() derives the book
 * list and its lookup tables from their current values. rowCount(), data() and slotAt() then read
 * only those stored results and never the queries. m_stats and m_bookOfMonth refer to books by
 * position, so the three must be refilled together.
 */
#include "features/memory_list/presentation/month_book_list_provider.h"

#include "core/database/app_database.h"
#include "core/database/daos/meaning_dao.h"
#include "core/database/daos/memory_dao.h"
#include "core/presentation/book_cover_source.h"

namespace velmora {

MonthBookListProvider::MonthBookListProvider(QObject* parent)
    : BookListModel(parent)
{
}

MonthBookListProvider::MonthBookListProvider(AppDatabase* database, QObject* parent)
    : BookListModel(parent)
{
    start(database);
}

MonthBookListProvider::~MonthBookListProvider() = default;

void MonthBookListProvider::openSources(AppDatabase& database)
{
    m_memories = database.memoryDao().watchMemories();
    m_preferences = database.meaningDao().watchMonthlyCoverPreferences();
    // follow() gets plain pointers; the unique_ptr members keep ownership until closeSources()
    // resets them.
    follow(m_memories.get(), m_preferences.get());
}

void MonthBookListProvider::closeSources()
{
    m_memories.reset();
    m_preferences.reset();
}

void MonthBookListProvider::rebuild()
{
    // Both values are dereferenced without a check, so rebuild() requires that each query already
    // holds a value.
    m_books = groupIntoMonthBooks(SortedMemories::sort(*m_memories->value()), *m_preferences->value());
    m_stats.clear();
    m_years.clear();
    m_bookOfMonth.clear();
    m_stats.reserve(m_books.size());
    for (qsizetype i = 0; i < m_books.size(); ++i) {
        const MonthlyMemoryBook& book = m_books[i];
        m_stats.append(spineStatsOf(book.memories));
        // Comparing with the last year is enough because books of one year stand next to each
        // other: 2024-03, 2024-01, 2023-12 gives 2024, 2023.
        if (m_years.isEmpty() || m_years.last() != book.year)
            m_years.append(book.year);
        // Year and month share one integer key, so March 2024 becomes 202403. Months stay below
        // 100, which keeps the keys of different years apart.
        m_bookOfMonth.insert(book.year * 100 + book.month, i);
    }
}

void MonthBookListProvider::clearBooks()
{
    m_books.clear();
    m_stats.clear();
    m_years.clear();
    m_bookOfMonth.clear();
}

MonthSpineSlot MonthBookListProvider::slotAt(int year, int month) const
{
    MonthSpineSlot slot;
    slot.month = month;
    // Position 0 is a real book, so a missing month is reported as -1 and returns a slot with only
    // its month set.
    const qsizetype i = m_bookOfMonth.value(year * 100 + month, -1);
    if (i < 0)
        return slot;
    const MonthlyMemoryBook& book = m_books[i];
    slot.filled = true;
    slot.memoryCount = m_stats[i].memories;
    slot.averageLength = m_stats[i].averageLength;
    slot.moodCount = m_stats[i].moods;
    slot.coverSource = bookCoverSource(book.cover().photo);
    slot.location = book.detailLocation();
    return slot;
}

int MonthBookListProvider::rowCount(const QModelIndex& parent) const
{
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
    case AverageLengthRole:
        // value() yields default figures instead of asserting if the position has no entry.
        return m_stats.value(index.row()).averageLength;
    case MoodCountRole:
        return m_stats.value(index.row()).moods;
    default:
        return {};
    }
}

QHash<int, QByteArray> MonthBookListProvider::roleNames() const
{
    return {{YearRole, "year"}, {MonthRole, "month"}, {MemoryCountRole, "memoryCount"},
        {CoverPhotoIdRole, "coverPhotoId"}, {CoverSourceRole, "coverSource"}, {LocationRole, "location"},
        {AverageLengthRole, "averageLength"}, {MoodCountRole, "moodCount"}};
}

} // namespace velmora
