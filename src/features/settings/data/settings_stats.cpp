/*
 * Collects the settings screen's three counts and the app version into one value. If a count
 * throws, the exception passes to the caller and no partly filled result is returned.
 */
#include "features/settings/data/settings_stats.h"

#include "core/database/app_database.h"
#include "core/database/daos/meaning_dao.h"
#include "core/database/daos/passed_photos_dao.h"
#include "core/database/daos/photo_dao.h"
#include "core/platform/package_info.h"

namespace velmora {

QCoro::Task<SettingsStats> loadSettingsStats(AppDatabase& database, PackageInfo* packageInfo)
{
    // Tasks start when made, so all three are queued before the first wait.
    auto photos = database.photoDao().countPhotos();
    auto meanings = database.meaningDao().countMeanings();
    auto passed = database.passedPhotosDao().countPassed();
    SettingsStats stats;
    // Without package information the version stays empty and the counts are still loaded.
    stats.appVersion = packageInfo ? packageInfo->version() : QString();
    // The order of the waits does not matter for the result, as each task fills its own field.
    stats.photoCount = co_await std::move(photos);
    stats.meaningCount = co_await std::move(meanings);
    stats.passedCount = co_await std::move(passed);
    co_return stats;
}

} // namespace velmora
