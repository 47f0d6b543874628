/*
 * Feeds a view the pages of one open book and keeps them in step with the store. The location is
 * parsed into a scope, the scope picks a live query, and what the query delivers goes through the
 * resolver into apply(), which keeps the data, lets syncRows() move the rows and then sets the
 * status. A month book chains two queries: the photo's memory tells the month, and the month query
 * brings the pages. A new location or a retry runs close() and then open().
 */
#include "features/memory_detail/presentation/detail_book_model.h"

#include "core/config/detail_layout_preference.h"
#include "core/context/app_context.h"
#include "core/database/app_database.h"
#include "core/database/daos/custom_book_dao.h"
#include "core/database/daos/memory_dao.h"
#include "core/database/live_query.h"
#include "core/utils/fire_and_forget.h"

#include <QQmlEngine>
#include <QSet>

namespace velmora {

DetailBookModel::DetailBookModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

DetailBookModel::DetailBookModel(AppDatabase* database, DetailLayoutPreference* preference, QObject* parent)
    : QAbstractListModel(parent)
    , m_database(database)
    , m_preference(preference)
{
    // The location is still empty here, so nothing is opened yet; with this flag set, the first
    // setLocation() opens the book.
    m_started = true;
    followPreference();
}

void DetailBookModel::followPreference()
{
    if (!m_preference)
        return;
    // A page without a layout of its own shows the preferred one, so a changed preference redraws
    // the pages. It also ends the wait in apply(), which holds a book already read at Loading
    // until the layout is known.
    connect(m_preference, &DetailLayoutPreference::changed, this, [this] {
        if (m_data && m_status == Loading)
            setStatus(Ready);
        if (!m_pages.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_pages.size()) - 1), {PageRole});
    });
}

DetailBookModel::~DetailBookModel() = default;

void DetailBookModel::componentComplete()
{
    if (const AppContext* services = AppContext::of(qmlEngine(this))) {
        m_database = services->database();
        m_preference = services->shared<DetailLayoutPreference>();
    }
    // Has to come after the lookup above: while m_preference is null, followPreference() returns
    // without connecting.
    followPreference();
    m_started = true;
    open();
}

void DetailBookModel::setLocation(const QString& location)
{
    if (location == m_location)
        return;
    m_location = location;
    Q_EMIT locationChanged();
    // Before componentComplete() the location is just kept, since there is no database yet to open
    // it with.
    if (m_started) {
        close();
        open();
    }
}

void DetailBookModel::open()
{
    // The load runs beside the book's own query; apply() copes with pages that arrive before the
    // layout does.
    if (m_preference && !m_preference->layout()) {
        fireAndForget("detail layout preference", [preference = m_preference]() -> QCoro::Task<> {
            if (preference) {
                auto job = preference->load();
                co_await job;
            }
        });
    }
    m_scope = detailScopeFromLocation(m_location);
    if (!m_scope) {
        setStatus(NotFound);
        return;
    }
    if (!m_database) {
        setStatus(Failed, QStringLiteral("no store"));
        return;
    }
    m_resolver = std::make_unique<DetailBookResolver>(*m_scope);
    switch (m_scope->kind) {
    case DetailScopeKind::Month:
        m_memory = m_database->memoryDao().watchMemory(m_scope->photoId);
        connect(m_memory.get(), &LiveQueryBase::failed, this, &DetailBookModel::onSourceFailed);
        m_memory->subscribe(this, [this](const std::optional<MemoryItem>& memory) {
            if (!memory) {
                // Without its memory the photo has no month. Dropping the month query keeps it
                // from refilling the book, and dropping the key makes openMonth() run again should
                // the memory return.
                m_monthKey.reset();
                m_memories.reset();
                apply(std::nullopt);
                return;
            }
            const MonthKey key = memoryMonthKey(memory->photo);
            // A change within the same month leaves the month query running. A memory moved from
            // March to April 2026 gives {2026, 4} against the kept {2026, 3}, so the query is
            // swapped.
            if (!m_monthKey || !(*m_monthKey == key))
                openMonth(key);
        });
        break;
    case DetailScopeKind::CustomBook:
        m_book = m_database->customBookDao().watchBookMemories(m_scope->bookId.value_or(0));
        connect(m_book.get(), &LiveQueryBase::failed, this, &DetailBookModel::onSourceFailed);
        m_book->subscribe(
            this, [this](const std::optional<CustomBook>& book) { apply(m_resolver->fromCustomBook(book)); });
        break;
    case DetailScopeKind::MoodBook:
        m_memories = m_database->memoryDao().watchMemories();
        connect(m_memories.get(), &LiveQueryBase::failed, this, &DetailBookModel::onSourceFailed);
        m_memories->subscribe(
            this, [this](const QList<MemoryItem>& memories) { apply(m_resolver->fromAllMemories(memories)); });
        break;
    }
}

void DetailBookModel::openMonth(MonthKey key)
{
    m_monthKey = key;
    // The assignment destroys the query of the former month. The callback below holds its own copy
    // of the key, so its pages are resolved for the month they were asked for.
    m_memories = m_database->memoryDao().watchMemoriesByMonth(key.year, key.month);
    connect(m_memories.get(), &LiveQueryBase::failed, this, &DetailBookModel::onSourceFailed);
    m_memories->subscribe(
        this, [this, key](const QList<MemoryItem>& memories) { apply(m_resolver->fromMonth(key, memories)); });
}

void DetailBookModel::close()
{
    // The queries go before the resolver, because their callbacks dereference m_resolver.
    m_memory.reset();
    m_memories.reset();
    m_book.reset();
    m_monthKey.reset();
    m_resolver.reset();
    m_data.reset();
    m_initialIndex = 0;
    if (!m_pages.isEmpty()) {
        beginResetModel();
        m_pages.clear();
        endResetModel();
    }
    setStatus(Loading);
}

void DetailBookModel::retry()
{
    close();
    open();
}

void DetailBookModel::onSourceFailed(const QString& message)
{
    // Pages already read stay in the model. The next value to arrive passes through apply(), which
    // sets a new status and clears the error.
    setStatus(Failed, message);
}

void DetailBookModel::apply(std::optional<MonthlyDetailData> data)
{
    if (!data) {
        m_data.reset();
        syncRows({});
        setStatus(NotFound);
        return;
    }
    // Later values must not move the opening page. After NotFound m_data is empty again, so a book
    // that comes back takes its index anew.
    const bool first = !m_data && m_status != Ready;
    if (first)
        m_initialIndex = data->initialIndex;
    // Data and rows are in place before the status can turn Ready, so a listener to changed()
    // finds the pages there.
    m_data = std::move(data);
    syncRows(m_data->memories);
    // Pages open in the user's default look: wait for it once.
    const bool layoutKnown = !m_preference || m_preference->layout().has_value();
    setStatus(layoutKnown ? Ready : Loading);
    // Sent even if the status stayed the same, when setStatus() is silent: the title, the label or
    // the count may still differ.
    Q_EMIT changed();
}

// Turns the old rows into the new ones with as few moves as the view needs to keep its place. From
// photos 1, 2, 3 to 1, 3, 4 it removes row 1, finds 1, 3 in the same order on both sides, and
// inserts 4 at row 2. From 1, 2, 3 to 3, 1 the remaining 1, 3 are out of order, so the model is
// reset.
void DetailBookModel::syncRows(const QList<MemoryItem>& memories)
{
    QList<qint64> oldIds;
    for (const MemoryItem& item : m_pages)
        oldIds.append(item.photo.id);
    QList<qint64> newIds;
    QSet<qint64> newSet;
    for (const MemoryItem& item : memories) {
        newIds.append(item.photo.id);
        newSet.insert(item.photo.id);
    }
    if (m_pages.isEmpty() && !memories.isEmpty()) {
        // The first read: every page at once, not one notice per page.
        beginInsertRows({}, 0, int(memories.size()) - 1);
        m_pages = memories;
        endInsertRows();
        Q_EMIT pagesUpdated();
        return;
    }
    if (oldIds != newIds) {
        // Runs from the end, so that a removal does not shift the rows still to be checked.
        for (int i = int(m_pages.size()) - 1; i >= 0; --i) {
            if (newSet.contains(m_pages[i].photo.id))
                continue;
            beginRemoveRows({}, i, i);
            m_pages.removeAt(i);
            endRemoveRows();
        }
        // What is left must keep its order, or the view cannot keep its place.
        QSet<qint64> kept;
        for (const MemoryItem& item : m_pages)
            kept.insert(item.photo.id);
        QList<qint64> keptInNewOrder;
        for (qint64 id : newIds) {
            if (kept.contains(id))
                keptInNewOrder.append(id);
        }
        QList<qint64> keptInOldOrder;
        for (const MemoryItem& item : m_pages)
            keptInOldOrder.append(item.photo.id);
        if (keptInNewOrder != keptInOldOrder) {
            beginResetModel();
            m_pages = memories;
            endResetModel();
            Q_EMIT pagesUpdated();
            return;
        }
        // Rows before j already match the new list. As the kept pages are in the new order, a
        // mismatch at j means a page that has just come, and inserting it there restores the
        // match.
        for (int j = 0; j < memories.size(); ++j) {
            if (j < m_pages.size() && m_pages[j].photo.id == memories[j].photo.id)
                continue;
            beginInsertRows({}, j, j);
            m_pages.insert(j, memories[j]);
            endInsertRows();
        }
    }
    // The ids now agree row by row, but the contents may not. A page's value also depends on its
    // index and the page count, so one page added or removed touches the others too; hence the
    // notice for the whole range.
    m_pages = memories;
    if (!m_pages.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_pages.size()) - 1), {PageRole});
    Q_EMIT pagesUpdated();
}

void DetailBookModel::setStatus(Status status, const QString& error)
{
    if (status == m_status && error == m_error)
        return;
    m_status = status;
    m_error = error;
    Q_EMIT changed();
}

int DetailBookModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a row has no children.
    return parent.isValid() ? 0 : int(m_pages.size());
}

QVariant DetailBookModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_pages.size())
        return {};
    switch (role) {
    case PageRole:
        return QVariant::fromValue(valueAt(index.row()));
    case PhotoIdRole:
        return m_pages[index.row()].photo.id;
    default:
        return {};
    }
}

QHash<int, QByteArray> DetailBookModel::roleNames() const
{
    return {{PageRole, "page"}, {PhotoIdRole, "photoId"}};
}

// The photo's own layout wins, then the user's preference, then letter, which also serves while
// the preference is not loaded.
QString DetailBookModel::effectiveLayout(const MemoryPhoto& photo) const
{
    if (photo.detailLayout)
        return detailLayoutName(*photo.detailLayout);
    const auto preferred = m_preference ? m_preference->layout() : std::nullopt;
    return detailLayoutName(preferred.value_or(DetailLayout::letter));
}

// The index must be in range; data() and pageAt() check it before calling.
DetailPageValue DetailBookModel::valueAt(int index) const
{
    const MemoryItem& item = m_pages[index];
    return detailPageValueOf(item, index, int(m_pages.size()), effectiveLayout(item.photo), m_highlighted);
}

DetailPageValue DetailBookModel::pageAt(int index) const
{
    if (index < 0 || index >= m_pages.size())
        return {};
    return valueAt(index);
}

int DetailBookModel::indexOfPhoto(qint64 photoId) const
{
    for (int i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i].photo.id == photoId)
            return i;
    }
    return -1;
}

// 0 stands for a page that does not exist, here and in monthOfPage().
int DetailBookModel::yearOfPage(int index) const
{
    return index >= 0 && index < m_pages.size() ? memoryMonthKey(m_pages[index].photo).year : 0;
}

int DetailBookModel::monthOfPage(int index) const
{
    return index >= 0 && index < m_pages.size() ? memoryMonthKey(m_pages[index].photo).month : 0;
}

void DetailBookModel::setHighlightedMeaningId(qint64 meaningId)
{
    // 0 and negative ids both mean no highlight, so going from 0 to -1 changes nothing and sends
    // no signal.
    const std::optional<qint64> next = meaningId > 0 ? std::optional<qint64>(meaningId) : std::nullopt;
    if (next == m_highlighted)
        return;
    m_highlighted = next;
    if (!m_pages.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_pages.size()) - 1), {PageRole});
    Q_EMIT highlightedMeaningIdChanged();
}

QString DetailBookModel::kindName() const
{
    // Counts as a month book while no location has been parsed, as scopeKind() does.
    switch (m_scope ? m_scope->kind : DetailScopeKind::Month) {
    case DetailScopeKind::CustomBook:
        return QStringLiteral("customBook");
    case DetailScopeKind::MoodBook:
        return QStringLiteral("moodBook");
    case DetailScopeKind::Month:
        break;
    }
    return QStringLiteral("month");
}

qint64 DetailBookModel::bookId() const
{
    return m_data ? m_data->bookId.value_or(0) : 0;
}

QString DetailBookModel::bookTitle() const
{
    return m_data ? m_data->bookTitle.value_or(QString()) : QString();
}

QString DetailBookModel::scopeLabel() const
{
    return m_data ? detailScopeLabel(*m_data).value_or(QString()) : QString();
}

QString DetailBookModel::monthTitle() const
{
    return m_data ? detailMonthTitle(*m_data) : QString();
}

} // namespace velmora
