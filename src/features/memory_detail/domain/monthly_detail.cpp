/*
 * Turns lists of memories into the pages of an open book, with the page to show and the labels for
 * its heading. A DetailBookResolver is meant to be kept while the book is open: it remembers the
 * photos of its first mood filter, whether the wanted photo was ever found, and the order of a
 * mood book. Later calls with fresh lists therefore update the book without reshuffling it. A
 * result of nullopt means the book cannot be shown from that list.
 */
#include "features/memory_detail/domain/monthly_detail.h"

#include "core/presentation/mood_table.h"

#include <QHash>
#include <algorithm>

namespace velmora {

namespace {

const QString kJoin = QStringLiteral(" ・ ");

// The sort is stable, so memories that compare equal keep the order they came in.
void sortInMemoryOrder(QList<MemoryItem>& memories)
{
    std::stable_sort(memories.begin(), memories.end(), compareMemoryItemDesc);
}

// Returns -1 when the photo is absent; callers either give up or fall back to the first page.
int indexOfPhoto(const QList<MemoryItem>& memories, qint64 photoId)
{
    for (int i = 0; i < memories.size(); ++i) {
        if (memories[i].photo.id == photoId)
            return i;
    }
    return -1;
}

} // namespace

MonthKey memoryMonthKey(const MemoryPhoto& photo)
{
    // The date taken wins over the date the record was created. The month is the local one: 20:00
    // UTC on 31 March is already April at UTC+9.
    const QDate day = (photo.takenAt ? *photo.takenAt : photo.createdAt).toLocalTime().date();
    return MonthKey{day.year(), day.month()};
}

DetailBookResolver::DetailBookResolver(DetailScope scope)
    : m_scope(std::move(scope))
{
}

QList<MemoryItem> DetailBookResolver::applyMoodFilter(QList<MemoryItem> memories)
{
    if (!m_scope.mood)
        return memories;
    // The first list decides which photos the filtered book holds; a meaning
    // written later does not add pages to an open book.
    if (!m_moodPhotos) {
        m_moodPhotos.emplace();
        for (const MemoryItem& item : memories) {
            if (item.hasMood(*m_scope.mood))
                m_moodPhotos->insert(item.photo.id);
        }
    }
    // Tests the remembered photo ids, not the current mood, so a photo that loses its mood stays
    // in the open book. A photo deleted from the store is simply no longer in the list.
    memories.removeIf([this](const MemoryItem& item) { return !m_moodPhotos->contains(item.photo.id); });
    return memories;
}

std::optional<MonthlyDetailData> DetailBookResolver::fromMonth(MonthKey key, const QList<MemoryItem>& memories)
{
    QList<MemoryItem> pages = applyMoodFilter(memories);
    sortInMemoryOrder(pages);
    // Looked up after filtering and sorting, as the index must match the final page order.
    const int index = indexOfPhoto(pages, m_scope.photoId);
    if (index < 0)
        return std::nullopt;
    return MonthlyDetailData{
        DetailScopeKind::Month, key.year, key.month, std::move(pages), index, m_scope.mood, std::nullopt, std::nullopt};
}

std::optional<MonthlyDetailData> DetailBookResolver::fromCustomBook(const std::optional<CustomBook>& book)
{
    if (!book || !m_scope.bookId)
        return std::nullopt;
    // The book's own order is kept; unlike the month and mood books, these pages are not sorted.
    QList<MemoryItem> pages = applyMoodFilter(book->memories);
    // A book emptied while open stays itself, without pages, while its page
    // closes; only a book never seen with its photo is not found.
    if (pages.isEmpty()) {
        if (!m_foundOnce)
            return std::nullopt;
        // There is no page to take a month from, so year and month are 0 and the index 0 points at
        // nothing. Check for empty pages before using it.
        return MonthlyDetailData{DetailScopeKind::CustomBook, 0, 0, {}, 0, m_scope.mood, book->id, book->title};
    }
    const int found = indexOfPhoto(pages, m_scope.photoId);
    if (found >= 0)
        m_foundOnce = true;
    // Taking the open page out of the book keeps the book open at its start.
    if (!m_foundOnce)
        return std::nullopt;
    // If the open photo was removed after being found once, found is -1 and the book goes to page
    // 0.
    const int index = std::max(found, 0);
    // Has to be read before pages is moved into the result below.
    const MonthKey key = memoryMonthKey(pages[index].photo);
    return MonthlyDetailData{
        DetailScopeKind::CustomBook, key.year, key.month, std::move(pages), index, m_scope.mood, book->id, book->title};
}

std::optional<MonthlyDetailData> DetailBookResolver::fromAllMemories(const QList<MemoryItem>& memories)
{
    if (!m_scope.mood)
        return std::nullopt;
    // A mood book keeps the pages and order it opened with.
    if (!m_frozenOrder) {
        QList<MemoryItem> withMood;
        for (const MemoryItem& item : memories) {
            if (item.hasMood(*m_scope.mood))
                withMood.append(item);
        }
        sortInMemoryOrder(withMood);
        // Leaves before the order is frozen, so a later list that does contain the photo can still
        // open the book.
        if (indexOfPhoto(withMood, m_scope.photoId) < 0)
            return std::nullopt;
        m_frozenOrder.emplace();
        for (const MemoryItem& item : withMood)
            m_frozenOrder->append(item.photo.id);
    }
    // The pointers refer to entries of memories, which stays unchanged for the whole call; the
    // pages below are copies.
    QHash<qint64, const MemoryItem*> byId;
    for (const MemoryItem& item : memories)
        byId.insert(item.photo.id, &item);
    QList<MemoryItem> pages;
    // Walks the frozen order and skips ids that are gone: with 7, 5, 3 frozen and 5 deleted, the
    // pages are 7 and 3. New memories are not added, and content comes from the current list, so
    // edits do show.
    for (qint64 id : *m_frozenOrder) {
        if (const MemoryItem* item = byId.value(id))
            pages.append(*item);
    }
    if (pages.isEmpty())
        return std::nullopt;
    const int index = std::max(indexOfPhoto(pages, m_scope.photoId), 0);
    const MonthKey key = memoryMonthKey(pages[index].photo);
    return MonthlyDetailData{DetailScopeKind::MoodBook, key.year, key.month, std::move(pages), index, m_scope.mood,
        std::nullopt, std::nullopt};
}

// Joins the book title and the mood label where present. A mood key that is not known is left out,
// and with neither part there is no label at all.
std::optional<QString> detailScopeLabel(const MonthlyDetailData& data)
{
    QStringList parts;
    if (data.bookTitle)
        parts.append(*data.bookTitle);
    if (data.mood && isMoodKey(*data.mood))
        parts.append(moodLabelFromKey(*data.mood));
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(kJoin);
}

QString detailMonthTitle(const MonthlyDetailData& data)
{
    const auto label = detailScopeLabel(data);
    // Only a month book is named by its date; the other kinds use the label alone, or an empty
    // title without one.
    if (data.kind != DetailScopeKind::Month)
        return label.value_or(QString());
    QString title
        = QString::number(data.year) + QStringLiteral("年") + QString::number(data.month) + QStringLiteral("月");
    if (label)
        title += kJoin + *label;
    return title;
}

} // namespace velmora
