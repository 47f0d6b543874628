#pragma once

#include "core/database/live_query.h"
#include "core/models/passed_photo_records.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

namespace velmora {

class AppDatabase;
class PhotoSourceKey;
class SqlConnection;

// Photos passed for later, and the last folder scanned on the desktop.
class PassedPhotosDao {
public:
    explicit PassedPhotosDao(AppDatabase& db)
        : m_db(db)
    {
    }

    // Records a pass, or refreshes the one row of this photo (passed_at, taken_at).
    [[nodiscard]] QCoro::Task<> passPhoto(PhotoSourceKey key, std::optional<QDateTime> takenAt = {});
    [[nodiscard]] QCoro::Task<> unpassPhoto(PhotoSourceKey key);
    // The same inside a job the caller already runs (e.g. one transaction
    // with other writes).
    static void passPhoto(SqlConnection& c, const PhotoSourceKey& key, std::optional<QDateTime> takenAt);
    static void unpassPhoto(SqlConnection& c, const PhotoSourceKey& key);
    // Newest passed_at first.
    [[nodiscard]] QCoro::Task<QList<PassedPhotoSnapshot>> fetchPassedPhotos();
    // Placed by taken_at, or by passed_at without one; newest passed_at first.
    [[nodiscard]] QCoro::Task<QList<PassedPhotoSnapshot>> fetchPassedPhotosByMonth(int year, int month);
    [[nodiscard]] QCoro::Task<QSet<QString>> fetchPassedLocalPaths();
    [[nodiscard]] QCoro::Task<int> countPassed();
    // Counts per local month, newest month first.
    [[nodiscard]] std::unique_ptr<LiveQuery<QList<PassedPhotoMonthSummary>>> watchPassedMonthSummaries();

    [[nodiscard]] QCoro::Task<> saveLastFolderPath(QString path);
    [[nodiscard]] QCoro::Task<std::optional<QString>> fetchLastFolderPath();

    static constexpr const char* kLastFolderKey = "last_desktop_folder_path";

private:
    AppDatabase& m_db;
};

} // namespace velmora
