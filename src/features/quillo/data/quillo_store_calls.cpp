/*
 * Passes each call to the DAO that does the work and returns that DAO's task directly. None of
 * these functions is a coroutine, so awaiting the result awaits the store call itself. Keep the
 * database alive until the task has finished.
 */
#include "features/quillo/data/quillo_store_calls.h"

#include "core/database/app_database.h"
#include "core/database/daos/passed_photos_dao.h"
#include "core/database/daos/period_visit_dao.h"
#include "core/database/daos/photo_dao.h"

namespace velmora {

QCoro::Task<QSet<QString>> fetchRegisteredLocalPaths(AppDatabase& db)
{
    return db.photoDao().fetchRegisteredLocalPaths();
}

QCoro::Task<QSet<QString>> fetchPassedLocalPaths(AppDatabase& db)
{
    return db.passedPhotosDao().fetchPassedLocalPaths();
}

QCoro::Task<std::optional<QString>> fetchLastFolderPath(AppDatabase& db)
{
    return db.passedPhotosDao().fetchLastFolderPath();
}

// The path is this function's own copy, so moving it on leaves the caller's string untouched.
QCoro::Task<> saveLastFolderPath(AppDatabase& db, QString path)
{
    return db.passedPhotosDao().saveLastFolderPath(std::move(path));
}

QCoro::Task<> markMonthVisited(AppDatabase& db, int year, int month)
{
    return db.periodVisitDao().markVisited(year, month);
}

QCoro::Task<int> fetchSavedMemoryCount(AppDatabase& db)
{
    return db.photoDao().countPhotos();
}

} // namespace velmora
