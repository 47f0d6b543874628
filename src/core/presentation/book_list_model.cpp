/*
 * Keeps a list model in step with one or two live queries, resetting all rows whenever either
 * updates or fails. The database comes through start, or from the app context once QML completes
 * the object. Rows are rebuilt only when no source is loading or failed; otherwise the list is
 * emptied.
 */
#include "core/presentation/book_list_model.h"

#include "core/context/app_context.h"
#include "core/database/live_query.h"

#include <QQmlEngine>

namespace velmora {

BookListModel::BookListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

BookListModel::~BookListModel() = default;

void BookListModel::componentComplete()
{
    // A database already given through start wins, so the sources are not opened twice.
    if (m_database)
        return;
    const AppContext* services = AppContext::of(qmlEngine(this));
    if (services && services->database()) {
        start(services->database());
    } else {
        m_missingStore = QStringLiteral("no store");
        Q_EMIT changed();
    }
}

void BookListModel::start(AppDatabase* database)
{
    m_database = database;
    openSources(*database);
}

void BookListModel::follow(LiveQueryBase* memorySource, LiveQueryBase* otherSource)
{
    m_memorySource = memorySource;
    m_otherSource = otherSource;
    for (LiveQueryBase* source : {memorySource, otherSource}) {
        if (!source)
            continue;
        connect(source, &LiveQueryBase::updated, this, &BookListModel::refresh);
        connect(source, &LiveQueryBase::failed, this, &BookListModel::refresh);
    }
}

bool BookListModel::loading() const
{
    if (hasError())
        return false;
    // Having no memory source yet, as during a retry, counts as loading rather than as an empty
    // list.
    if (!m_memorySource)
        return true;
    return m_memorySource->isLoading() || (m_otherSource && m_otherSource->isLoading());
}

QString BookListModel::errorMessage() const
{
    if (!m_missingStore.isEmpty())
        return m_missingStore;
    if (m_memorySource && !m_memorySource->errorMessage().isEmpty())
        return m_memorySource->errorMessage();
    if (m_otherSource && !m_otherSource->errorMessage().isEmpty())
        return m_otherSource->errorMessage();
    return {};
}

void BookListModel::refresh()
{
    beginResetModel();
    // With two sources, the first to deliver leaves the list empty until the other has loaded too.
    if (hasError() || loading()) {
        clearBooks();
    } else {
        rebuild();
        ++m_rebuilds;
    }
    endResetModel();
    Q_EMIT changed();
}

void BookListModel::retry()
{
    if (!m_database)
        return;
    beginResetModel();
    // Cleared before closeSources, so loading and errorMessage cannot read the old queries
    // afterwards.
    m_memorySource = nullptr;
    m_otherSource = nullptr;
    closeSources();
    clearBooks();
    endResetModel();
    // Listeners see the emptied, loading state before the sources reopen.
    Q_EMIT changed();
    openSources(*m_database);
}

} // namespace velmora
