#pragma once

#include "core/database/live_query.h"
#include "core/models/decided_asset_stamp.h"
#include "core/models/detail_layout.h"
#include "core/models/relink_records.h"

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

namespace velmora {

class AppDatabase;

// Reads over photos for sessions, relinking and statistics, and the small
// per-photo edits of the detail view.
class PhotoDao {
public:
    explicit PhotoDao(AppDatabase& db)
        : m_db(db)
    {
    }

    // Non-empty paths of photos that have at least one meaning.
    [[nodiscard]] QCoro::Task<QSet<QString>> fetchRegisteredLocalPaths();
    // Every photo with a non-empty path, in table order.
    [[nodiscard]] QCoro::Task<QList<LostPhoto>> fetchPhotosWithLocalPath();
    // Pass records by path (kind passed, no size) that a relink must re-point
    // itself: those sharing a photo row's path move with that photo.
    [[nodiscard]] QCoro::Task<QList<LostPhoto>> fetchPassedPhotosWithLocalPath();
    [[nodiscard]] QCoro::Task<QSet<QString>> fetchOccupiedAssetIds(std::optional<qint64> excludePhotoId = {});
    // By id ascending; no query for an empty list.
    [[nodiscard]] QCoro::Task<QList<LostAssetPhoto>> fetchLostAssetPhotosByIds(QList<qint64> ids);
    // Photos that have at least one meaning.
    [[nodiscard]] QCoro::Task<int> countPhotos();
    // Asset photos with a meaning, then passed assets not already listed.
    [[nodiscard]] QCoro::Task<QList<DecidedAssetStamp>> fetchDecidedAssetStamps();
    [[nodiscard]] std::unique_ptr<LiveQuery<QList<DecidedAssetStamp>>> watchDecidedAssetStamps();

    [[nodiscard]] QCoro::Task<> setDetailLayout(qint64 photoId, DetailLayout layout);
    [[nodiscard]] QCoro::Task<> rotatePhotoClockwise(qint64 photoId);

    // All or nothing: one transaction over every match, photo rows and pass
    // records alike.
    [[nodiscard]] QCoro::Task<RelinkApplyResult> applyRelinkPlan(QList<RelinkMatch> matches);
    [[nodiscard]] QCoro::Task<RelinkWriteResult> relinkAssetId(
        qint64 photoId, QString newAssetId, std::optional<QString> expectedAssetId = {});
    [[nodiscard]] QCoro::Task<RelinkWriteResult> relinkLocalPath(
        qint64 photoId, QString newPath, std::optional<QString> expectedPath = {});

    // The query behind fetch/watchDecidedAssetStamps, for use inside a job.
    static QList<DecidedAssetStamp> decidedAssetStamps(SqlConnection& connection);
    // Moves passed rows from oldPath to newPath, or drops them when newPath is already passed.
    static void movePassedRows(SqlConnection& connection, const QString& oldPath, const QString& newPath);

private:
    AppDatabase& m_db;
};

} // namespace velmora
