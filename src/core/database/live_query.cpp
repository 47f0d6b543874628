/*
 * Turns commit announcements into query runs: a new commit on a watched table raises m_wanted,
 * schedule() posts a single run to the event loop, and finishRun() or failRun() records in m_seen
 * how far it got.
 */
#include "core/database/live_query.h"

#include <QTimer>

namespace velmora {

LiveQueryBase::LiveQueryBase(AppDatabase& db, QSet<QString> tables, QObject* parent)
    : QObject(parent)
    , m_db(db)
    , m_tables(std::move(tables))
{
    connect(&db, &AppDatabase::tablesCommitted, this, &LiveQueryBase::onTablesCommitted);
    // Only posts the first run: runOnce() is still pure virtual here, and the timer fires after
    // the derived constructor has finished.
    schedule();
}

void LiveQueryBase::onTablesCommitted(const QSet<QString>& tables, quint64 sequence)
{
    if (sequence <= m_seen || sequence <= m_wanted || !tables.intersects(m_tables))
        return;
    m_wanted = sequence;
    schedule();
}

void LiveQueryBase::schedule()
{
    if (m_running || m_scheduled)
        return;
    m_scheduled = true;
    // Deferred to the event loop so announcements queued together collapse into one run.
    QTimer::singleShot(0, this, [this] {
        m_scheduled = false;
        m_running = true;
        runOnce();
    });
}

void LiveQueryBase::finishRun(quint64 seenSequence)
{
    m_running = false;
    m_seen = std::max(m_seen, seenSequence);
    const bool stateChange = !m_hasValue || !m_error.isEmpty();
    m_hasValue = true;
    m_error.clear();
    if (stateChange)
        emit stateChanged();
    emit updated();
    // A commit announced mid-run could not schedule anything while m_running was set, so one this
    // run did not see gets its run here.
    if (m_wanted > m_seen)
        schedule();
}

void LiveQueryBase::failRun(const QString& message)
{
    m_running = false;
    m_seen = std::max(m_seen, m_wanted); // a failing query is not retried until the next change
    m_error = message;
    emit stateChanged();
    emit failed(message);
}

} // namespace velmora
