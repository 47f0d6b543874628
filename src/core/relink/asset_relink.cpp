/*
 * Looks for a lost photo's image in the device photo library and re-points the photo to a chosen
 * one. prepareOne() asks for access, reads the lost row, derives a time window from its capture
 * date, collects library images page by page and matches them by time and size into a plan. It
 * changes no photo; apply() does the write with the id its caller passes. Each early return of
 * prepareOne() is an outcome kind that tells why there is no plan.
 */
#include "core/relink/asset_relink.h"

#include "core/database/app_database.h"
#include "core/database/daos/photo_dao.h"
#include "core/photo/photo_library_queries.h"

#include <QPointer>
#include <algorithm>

namespace velmora {

namespace {

constexpr int kPageSize = 500;
constexpr int kMaxPages = 200;
constexpr qint64 kSameMomentMs = 2000;

// Either orientation counts: a stored 4000x3000 matches an image of 3000x4000.
bool sameSize(qint64 width, qint64 height, const AssetCandidate& c)
{
    return (width == c.width && height == c.height) || (width == c.height && height == c.width);
}

// A plain function rather than a coroutine lambda, whose captures would live
// in its closure rather than in its frame.
QCoro::Task<QList<PhotoAsset>> listAssetPage(QPointer<PhotoLibraryService> library, QString where, int page, int size)
{
    // A library that has gone answers an empty page, which collectRelinkCandidates() takes as the
    // last one.
    if (!library)
        co_return QList<PhotoAsset>{};
    AssetQuery query;
    query.condition = where;
    query.withTitles = false;
    query.start = page * size;
    query.end = query.start + size;
    co_return co_await library->listImageAssets(query);
}

} // namespace

QCoro::Task<QList<AssetCandidate>> collectRelinkCandidates(AssetPageLoader load)
{
    QList<AssetCandidate> candidates;
    QSet<QString> seen;
    for (int page = 0; page < kMaxPages; ++page) {
        const QList<PhotoAsset> assets = co_await load(page, kPageSize);
        for (const PhotoAsset& asset : assets) {
            // Pages are separate queries, so a library that changes between them can list an image
            // twice.
            if (seen.contains(asset.id))
                continue;
            seen.insert(asset.id);
            // A quarter turn swaps the sides: 4000x3000 at orientation 90 becomes 3000x4000, while
            // 180 keeps them.
            const bool turned = asset.orientation % 180 != 0;
            candidates.append({asset.id, resolveAssetTakenAt(asset), turned ? asset.height : asset.width,
                turned ? asset.width : asset.height});
        }
        // The raw page size decides, not the number of new images, so duplicates cannot end the
        // loop early.
        if (assets.size() < kPageSize)
            break;
    }
    co_return candidates;
}

AssetRelinkPlan buildAssetRelinkPlan(
    const QList<AssetCandidate>& candidates, const QList<LostAssetPhoto>& lost, const QSet<QString>& occupied)
{
    QList<AssetCandidate> usable;
    for (const AssetCandidate& c : candidates) {
        if (!occupied.contains(c.assetId) && c.width > 0 && c.height > 0)
            usable.append(c);
    }
    AssetRelinkPlan plan;
    for (const LostAssetPhoto& photo : lost) {
        const qint64 width = photo.width.value_or(0);
        const qint64 height = photo.height.value_or(0);
        // A photo without a valid capture time or a positive size cannot be compared, so it gets
        // no option.
        if (!photo.takenAt || !photo.takenAt->isValid() || width <= 0 || height <= 0)
            continue;
        QList<QPair<qint64, AssetCandidate>> near;
        for (const AssetCandidate& c : usable) {
            // Whole milliseconds apart, truncated like the stored microseconds.
            const qint64 apart = std::abs(c.takenAt.toMSecsSinceEpoch() - photo.takenAt->toMSecsSinceEpoch());
            // An image exactly 2000 ms away still counts, before or after; 2001 ms does not.
            if (apart <= kSameMomentMs && sameSize(width, height, c))
                near.append({apart, c});
        }
        if (near.isEmpty())
            continue;
        // Equal distances fall back to the asset id, so the order does not depend on how the
        // library listed the images.
        std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : a.second.assetId < b.second.assetId;
        });
        AssetRelinkOption option{photo, {}};
        for (const auto& entry : near)
            option.candidates.append(entry.second);
        plan.options.append(option);
    }
    return plan;
}

AssetRelinkService::AssetRelinkService(AppDatabase& database, PhotoLibraryService* library, QObject* parent)
    : QObject(parent)
    , m_database(database)
    , m_library(library)
{
}

QCoro::Task<AssetRelinkOutcome> AssetRelinkService::prepareOne(qint64 photoId)
{
    using Kind = AssetRelinkOutcome::Kind;
    if (!m_library)
        co_return AssetRelinkOutcome{Kind::LibraryUnavailable, {}};
    // The service may go while a step waits (a store closing still answers).
    QPointer<AssetRelinkService> self(this);
    const PhotoPermissionState permission = co_await m_library->requestAccess();
    if (!self)
        co_return AssetRelinkOutcome{Kind::LibraryUnavailable, {}};
    if (permission != PhotoPermissionState::Authorized)
        co_return AssetRelinkOutcome{Kind::NeedsFullAccess, {}};
    const QList<qint64> ids{photoId};
    const QList<LostAssetPhoto> rows = co_await m_database.photoDao().fetchLostAssetPhotosByIds(ids);
    if (!self)
        co_return AssetRelinkOutcome{Kind::LibraryUnavailable, {}};
    if (rows.isEmpty())
        co_return AssetRelinkOutcome{Kind::NothingLost, {}};
    const LostAssetPhoto& photo = rows.first();
    if (!photo.takenAt)
        co_return AssetRelinkOutcome{Kind::NoClue, {}};
    const QList<QDateTime> dates{*photo.takenAt};
    const std::optional<PhotoAlbum> album = co_await loadPhotosAlbumForRelink(m_library, dates);
    const auto window = assetRelinkCreateTimeCond(dates);
    // self is tested first because m_library is a member and cannot be read once the service is
    // gone.
    if (!self || !album || !window || !m_library)
        co_return AssetRelinkOutcome{Kind::LibraryUnavailable, {}};
    // The loader keeps its own guarded pointer rather than this, so later pages do not depend on
    // the service being alive.
    QPointer<PhotoLibraryService> library = m_library;
    const QString where = takenAtRangeWhere(window->min, window->max);
    // Named, not written inside co_await: GCC 12 destroys a capturing lambda
    // there twice.
    auto collecting = collectRelinkCandidates(
        [library, where](int page, int size) { return listAssetPage(library, where, page, size); });
    const QList<AssetCandidate> candidates = co_await std::move(collecting);
    if (!self)
        co_return AssetRelinkOutcome{Kind::LibraryUnavailable, {}};
    const QSet<QString> occupied = co_await m_database.photoDao().fetchOccupiedAssetIds();
    const QList<LostAssetPhoto> lost{photo};
    // Only locals are used after the last wait, so no further self check is needed. The plan holds
    // no options when nothing matched.
    co_return AssetRelinkOutcome{Kind::PlanReady, buildAssetRelinkPlan(candidates, lost, occupied)};
}

QCoro::Task<RelinkWriteResult> AssetRelinkService::apply(
    qint64 photoId, QString newAssetId, std::optional<QString> currentAssetId)
{
    // The DAO gets one form for a photo without a current id: an empty string becomes nullopt.
    if (currentAssetId && currentAssetId->isEmpty())
        currentAssetId.reset();
    co_return co_await m_database.photoDao().relinkAssetId(photoId, std::move(newAssetId), std::move(currentAssetId));
}

} // namespace velmora
