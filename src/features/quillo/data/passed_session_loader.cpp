/*
 * Turns the stored pass records of one month into a session by re-reading their files in turn, one
 * await after another. Files that are still there become photos in session order; the missing
 * count only matters when no photo is left.
 */
#include "features/quillo/data/passed_session_loader.h"

#include "core/database/app_database.h"
#include "core/database/daos/passed_photos_dao.h"
#include "core/files/photo_source_key.h"
#include "core/navigation/quillo_route_args.h"
#include "core/photo/photo_metadata_readers.h"
#include "core/utils/app_error.h"
#include "features/quillo/data/folder_scan.h"

#include <QFileInfo>

namespace velmora {

QCoro::Task<QuilloSessionState> loadDesktopPassedSession(QuilloRouteArgs args, AppDatabase& db)
{
    // Thrown inside the coroutine, so the caller gets it on awaiting the task.
    if (!args.year || !args.month)
        throw ArgumentError(QStringLiteral("passed session needs a year and a month"));
    auto fetch = db.passedPhotosDao().fetchPassedPhotosByMonth(*args.year, *args.month);
    const QList<PassedPhotoSnapshot> records = co_await fetch;
    QList<UnprocessedPhoto> photos;
    int missing = 0;
    for (const auto& record : records) {
        const QString path = record.localPath.value_or(QString());
        const QFileInfo info(path);
        if (path.isEmpty() || !info.isFile()) {
            ++missing;
            continue;
        }
        auto exifJob = readExifTakenAt(path);
        const std::optional<QDateTime> exif = co_await exifJob;
        auto sizeJob = resolvePhotoPixelSize(path);
        const QSize size = co_await sizeJob;
        const QDateTime takenAt = resolvePhotoTakenAt(info.lastModified(), record.takenAt, exif);
        // An unreadable size does not drop the photo here, unlike in the folder scan; it is stored
        // as 0.
        NewPhotoData photo{
            std::nullopt, path, takenAt, basenameOf(path), qMax(0, size.width()), qMax(0, size.height())};
        photos.append({std::move(photo), takenAt});
    }
    sortForSession(photos);
    QuilloSessionState state;
    if (!photos.isEmpty()) {
        state.photos = std::move(photos);
        state.status = QuilloSessionStatus::Ready;
        state.emptyReason.reset();
    } else {
        // With no photos left, every record was missing, so NoAvailablePhotos means the month had
        // no records.
        state.emptyReason = missing > 0 ? QuilloEmptyReason::MissingFiles : QuilloEmptyReason::NoAvailablePhotos;
    }
    co_return state;
}

} // namespace velmora
