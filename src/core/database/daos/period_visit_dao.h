#pragma once

#include "core/database/live_query.h"
#include "core/database/row_records.h"

#include <QCoroTask>
#include <QList>
#include <memory>

namespace velmora {

class AppDatabase;

// Which months the user visited or finished in a writing session.
class PeriodVisitDao {
public:
    explicit PeriodVisitDao(AppDatabase& db)
        : m_db(db)
    {
    }

    // A "completed" month stays completed; only its visit time moves.
    [[nodiscard]] QCoro::Task<> markVisited(int year, int month);
    [[nodiscard]] QCoro::Task<> markCompleted(int year, int month);
    // Every row, by id.
    [[nodiscard]] std::unique_ptr<LiveQuery<QList<PeriodVisitStatusData>>> watchAll();

private:
    [[nodiscard]] QCoro::Task<> upsert(int year, int month, QString status, bool onlyIfNotCompleted);
    AppDatabase& m_db;
};

} // namespace velmora
