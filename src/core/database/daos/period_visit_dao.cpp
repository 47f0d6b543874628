/*
 * Records visits to a month and its completion in period_visit_status, and offers the rows as a
 * live list. Both mark methods go through upsert and differ only in the status they write and in
 * whether a completed month is protected from it.
 */
#include "core/database/daos/period_visit_dao.h"

#include "core/database/app_database.h"
#include "core/database/companions.h"
#include "core/database/daos/dao_support.h"
#include "core/database/row_mappers.h"

namespace velmora {

QCoro::Task<> PeriodVisitDao::markVisited(int year, int month)
{
    return upsert(year, month, QStringLiteral("visited"), true);
}

QCoro::Task<> PeriodVisitDao::markCompleted(int year, int month)
{
    return upsert(year, month, QStringLiteral("completed"), false);
}

QCoro::Task<> PeriodVisitDao::upsert(int year, int month, QString status, bool onlyIfNotCompleted)
{
    // The lookup and the write share one transaction, so two marks for the same month cannot both
    // find no row and insert twice.
    return m_db.transaction([=](SqlConnection& c) {
        std::optional<qint64> id;
        QString current;
        c.select(QStringLiteral("SELECT id, status FROM period_visit_status WHERE year = ? AND month = ? LIMIT 1"),
            {qint64(year), qint64(month)}, [&](const SqlRow& r) {
                id = r.integer(0);
                current = r.text(1);
            });
        if (!id) {
            insertRow(c, PeriodVisitStatusCompanion::insert(year, month, status));
            return;
        }
        const qint64 now = dao::nowSeconds();
        // After markCompleted, a markVisited ends here: status and updated_at stay as they were.
        // markCompleted passes false, so it goes on to the full update even when the month is
        // already completed.
        if (onlyIfNotCompleted && current == QLatin1String("completed")) {
            c.execute(QStringLiteral("UPDATE period_visit_status SET visited_at = ? WHERE id = ?"), {now, *id});
            return;
        }
        c.execute(
            QStringLiteral("UPDATE period_visit_status SET status = ?, visited_at = ?, updated_at = ? WHERE id = ?"),
            {status, now, now, *id});
    });
}

std::unique_ptr<LiveQuery<QList<PeriodVisitStatusData>>> PeriodVisitDao::watchAll()
{
    return std::make_unique<LiveQuery<QList<PeriodVisitStatusData>>>(
        m_db, QSet<QString>{QStringLiteral("period_visit_status")}, [](SqlConnection& c) {
            QList<PeriodVisitStatusData> list;
            c.select(QStringLiteral("SELECT ") + rows::periodVisitColumns()
                    + QStringLiteral(" FROM period_visit_status ORDER BY id"),
                {}, [&](const SqlRow& r) { list.append(rows::periodVisit(r)); });
            return list;
        });
}

} // namespace velmora
