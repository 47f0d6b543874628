/*
 * Keeps a map from month keys to visit times in step with a live store query and answers which
 * month of a year was opened last. Visits go to the store, not to the map, so a new mark shows
 * only once the query delivers rows again.
 */
#include "features/quillo/presentation/period_last_opened_provider.h"

#include "core/context/app_context.h"
#include "core/database/daos/period_visit_dao.h"
#include "core/utils/fire_and_forget.h"
#include "features/quillo/data/library_scanners.h"
#include "features/quillo/data/quillo_store_calls.h"

#include <QQmlEngine>

namespace velmora {

PeriodLastOpenedProvider::PeriodLastOpenedProvider(QObject* parent)
    : QObject(parent)
{
}

PeriodLastOpenedProvider::~PeriodLastOpenedProvider() = default;

void PeriodLastOpenedProvider::setDatabase(AppDatabase* db)
{
    m_db = db;
    if (!db)
        return;
    auto query = db->periodVisitDao().watchAll();
    query->subscribe(this, [this](const QList<PeriodVisitStatusData>& rows) {
        // Built afresh from the delivered rows, so a month missing from them also leaves the map.
        QMap<QString, QDateTime> map;
        for (const auto& row : rows)
            map.insert(periodMonthKey(int(row.year), int(row.month)), row.visitedAt);
        m_lastOpened = std::move(map);
        emit changed();
    });
    m_query = std::move(query);
}

void PeriodLastOpenedProvider::componentComplete()
{
    // A database set before completion wins over the engine's.
    if (m_db)
        return;
    if (AppContext* services = AppContext::of(qmlEngine(this)))
        setDatabase(services->database());
}

void PeriodLastOpenedProvider::setYear(int year)
{
    if (year == m_year)
        return;
    m_year = year;
    // One signal serves both properties, since lastOpenedMonth depends on the year too.
    emit changed();
}

int PeriodLastOpenedProvider::lastOpenedMonthInYear(int year) const
{
    return velmora::lastOpenedMonthInYear(year, m_lastOpened).value_or(0);
}

void PeriodLastOpenedProvider::markMonthVisited(int year, int month)
{
    if (!m_db)
        return;
    // A lost visit mark only moves the bookmark; the session goes on.
    fireAndForget("month visit", [db = m_db, year, month] { return velmora::markMonthVisited(*db, year, month); });
}

} // namespace velmora
