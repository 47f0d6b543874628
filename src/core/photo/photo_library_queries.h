#pragma once

#include "core/platform/photo_library_service.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace velmora {

// A condition in the library's predicate language, with no extra ordering.
struct PhotoLibraryFilter {
    QString where;
    QString orderBy;
};

// "(creationDate >= CAST(s, "NSDate") AND creationDate < CAST(e, "NSDate"))"
// with seconds since 2001-01-01 UTC written with six decimals; start included, end excluded.
[[nodiscard]] QString takenAtRangeWhere(const QDateTime& start, const QDateTime& end);
[[nodiscard]] PhotoLibraryFilter takenAtRangeFilter(const QDateTime& start, const QDateTime& end);

// Earliest date minus 31 days to the latest plus 31 days; none for no dates.
[[nodiscard]] std::optional<CreationTimeWindow> assetRelinkCreateTimeCond(const QList<QDateTime>& dates);

// The service's errors pass through to the caller.
[[nodiscard]] QCoro::Task<int> countPhotosInRange(PhotoLibraryService* library, QDateTime start, QDateTime end);
[[nodiscard]] QCoro::Task<std::optional<QDateTime>> findOldestPhotoDate(PhotoLibraryService* library);
// The all-photos album, else the user-library smart album, else the first album listed.
[[nodiscard]] QCoro::Task<std::optional<PhotoAlbum>> loadAllPhotosAlbum(
    PhotoLibraryService* library, std::optional<CreationTimeWindow> window);
[[nodiscard]] QCoro::Task<std::optional<PhotoAlbum>> loadPhotosAlbumForRelink(
    PhotoLibraryService* library, QList<QDateTime> dates);

// Taken-at of a library asset: its creation date when plausible, else its modification date.
[[nodiscard]] QDateTime resolveAssetTakenAt(const PhotoAsset& asset);

} // namespace velmora
