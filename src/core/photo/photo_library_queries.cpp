/*
 * Builds creation-date conditions and runs asset and album queries through the library service the
 * caller passes in. A date range becomes predicate text for counting, while relinking pads its
 * dates into a window and looks for an album with it. The coroutines use the service pointer
 * unchecked, so it must be non-null and stay alive until they finish.
 */
#include "core/photo/photo_library_queries.h"

#include "core/photo/photo_metadata_readers.h"

#include <algorithm>

namespace velmora {

namespace {
// Seconds from 1970-01-01 to 2001-01-01 UTC, the library's reference date.
constexpr qint64 kReferenceDateMs = 978307200LL * 1000;

// Integer arithmetic keeps the text exact: whole milliseconds, never rounded toward zero.
QString referenceSeconds(const QDateTime& instant)
{
    // Sign and magnitude are split so that instants before 2001 keep both: -1500 ms gives
    // "-1.500000" and -500 ms gives "-0.500000", where dividing -500 by 1000 would lose the sign.
    const qint64 ms = instant.toMSecsSinceEpoch() - kReferenceDateMs;
    const qint64 magnitude = ms < 0 ? -ms : ms;
    return (ms < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 1000) + QLatin1Char('.')
        + QStringLiteral("%1").arg(magnitude % 1000, 3, 10, QLatin1Char('0')) + QLatin1String("000");
}
} // namespace

QString takenAtRangeWhere(const QDateTime& start, const QDateTime& end)
{
    return QStringLiteral("(creationDate >= CAST(%1, \"NSDate\") AND creationDate < CAST(%2, \"NSDate\"))")
        .arg(referenceSeconds(start), referenceSeconds(end));
}

PhotoLibraryFilter takenAtRangeFilter(const QDateTime& start, const QDateTime& end)
{
    return {takenAtRangeWhere(start, end), QString()};
}

std::optional<CreationTimeWindow> assetRelinkCreateTimeCond(const QList<QDateTime>& dates)
{
    if (dates.isEmpty())
        return std::nullopt;
    // The dates may come in any order. A single date serves as both ends and gives a window of 62
    // days.
    const auto [earliest, latest] = std::minmax_element(dates.begin(), dates.end());
    return CreationTimeWindow{earliest->addDays(-31), latest->addDays(31)};
}

// The dates are taken by value so that the coroutine owns them across its suspension.
QCoro::Task<int> countPhotosInRange(PhotoLibraryService* library, QDateTime start, QDateTime end)
{
    co_return co_await library->countImageAssets(takenAtRangeFilter(start, end).where);
}

QCoro::Task<std::optional<QDateTime>> findOldestPhotoDate(PhotoLibraryService* library)
{
    AssetQuery query;
    query.orderBy = QStringLiteral("creationDate");
    // Oldest first, so the first asset returned carries the date wanted.
    query.ascending = true;
    query.withTitles = false;
    query.withPathModified = false;
    query.includeHidden = false;
    query.start = 0;
    query.end = 1;
    const QList<PhotoAsset> assets = co_await library->listImageAssets(query);
    if (assets.isEmpty())
        co_return std::nullopt;
    co_return assets.first().createDateTime;
}

QCoro::Task<std::optional<PhotoAlbum>> loadAllPhotosAlbum(
    PhotoLibraryService* library, std::optional<CreationTimeWindow> window)
{
    const QList<PhotoAlbum> allOnly = co_await library->listAlbums(AlbumQuery{true, window});
    if (!allOnly.isEmpty())
        co_return allOnly.first();
    // Asked only when the first listing came back empty, with the same window.
    const QList<PhotoAlbum> every = co_await library->listAlbums(AlbumQuery{false, window});
    if (every.isEmpty())
        co_return std::nullopt;
    for (const PhotoAlbum& album : every) {
        if (album.subtype == PhotoAlbumSubtype::SmartAlbumUserLibrary)
            co_return album;
    }
    co_return every.first();
}

QCoro::Task<std::optional<PhotoAlbum>> loadPhotosAlbumForRelink(PhotoLibraryService* library, QList<QDateTime> dates)
{
    const auto window = assetRelinkCreateTimeCond(dates);
    if (!window)
        co_return std::nullopt;
    co_return co_await loadAllPhotosAlbum(library, window);
}

QDateTime resolveAssetTakenAt(const PhotoAsset& asset)
{
    // An invalid creation date is passed on as no value; resolvePhotoTakenAt also rejects
    // implausibly early years before it settles for the modification date.
    std::optional<QDateTime> created;
    if (asset.createDateTime.isValid())
        created = asset.createDateTime;
    return resolvePhotoTakenAt(asset.modifiedDateTime, created, std::nullopt);
}

} // namespace velmora
