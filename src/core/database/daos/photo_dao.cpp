/*
 * Reads photos and pass records for sessions and relinking, makes small edits to single photos,
 * and points rows at files or assets that have moved. The relink reads return ids with the old
 * location; the write methods take these back and check, inside one transaction, that the
 * destination is free before changing a row. Pass records follow along: those sharing a photo's
 * path move with the photo through movePassedRows, and the others are planned as matches of their
 * own and go through applyPassedMatch.
 */
#include "core/database/daos/photo_dao.h"

#include "core/database/app_database.h"
#include "core/database/daos/dao_support.h"

#include <QHash>

namespace velmora {

namespace {

// For a match of kind passed, photoId is the id of a passed_photos row, not of a photo. The
// outcome is one of three: added to skipped, counted as applied, or neither when the record is no
// longer as planned.
void applyPassedMatch(SqlConnection& c, const RelinkMatch& match, RelinkApplyResult& result)
{
    // The file is a memory's now: the pass stays where it was.
    if (c.exists(QStringLiteral("SELECT 1 FROM photos WHERE local_path = ? LIMIT 1"), {match.newPath})) {
        result.skipped.append(match);
        return;
    }
    // Only the record as planned; one taken back or moved meanwhile is left be.
    qint64 changed = 0;
    if (c.exists(QStringLiteral("SELECT 1 FROM passed_photos WHERE local_path = ? AND id != ? LIMIT 1"),
            {match.newPath, match.photoId})) {
        // The photo was passed again at its new place: one record is enough.
        changed = c.execute(QStringLiteral("DELETE FROM passed_photos WHERE id = ? AND local_path = ?"),
            {match.photoId, match.oldPath});
    } else {
        // The old path in the condition makes this a check and a write in one: a record that has
        // since changed path or gained an asset id matches nothing and changed stays 0.
        changed = c.execute(
            QStringLiteral(
                "UPDATE passed_photos SET local_path = ? WHERE id = ? AND local_path = ? AND asset_id IS NULL"),
            {match.newPath, match.photoId, match.oldPath});
    }
    if (changed > 0) {
        // applied counts photos and passes together, appliedPassed only the passes: three photos
        // and two passes give 5 and 2.
        ++result.applied;
        ++result.appliedPassed;
    }
}

} // namespace

QCoro::Task<QSet<QString>> PhotoDao::fetchRegisteredLocalPaths()
{
    return m_db.run([](SqlConnection& c) {
        QSet<QString> paths;
        // The join repeats a photo for each of its meanings; DISTINCT brings that back to one row
        // per path.
        c.select(QStringLiteral("SELECT DISTINCT p.local_path FROM photos p INNER JOIN meanings m ON m.photo_id = p.id "
                                "WHERE p.local_path IS NOT NULL AND p.local_path != ''"),
            {}, [&](const SqlRow& r) { paths.insert(r.text(0)); });
        return paths;
    });
}

QCoro::Task<QList<LostPhoto>> PhotoDao::fetchPhotosWithLocalPath()
{
    return m_db.run([](SqlConnection& c) {
        QList<LostPhoto> photos;
        c.select(QStringLiteral("SELECT id, local_path, taken_at, width, height FROM photos "
                                "WHERE local_path IS NOT NULL AND local_path != '' ORDER BY id"),
            {}, [&](const SqlRow& r) {
                photos.append({r.integer(0), r.text(1), r.optTime(2), r.optInteger(3), r.optInteger(4)});
            });
        return photos;
    });
}

QCoro::Task<QList<LostPhoto>> PhotoDao::fetchPassedPhotosWithLocalPath()
{
    return m_db.run([](SqlConnection& c) {
        QList<LostPhoto> passed;
        // The NULL filter inside the subquery is essential: in SQL, 'b' NOT IN ('a', NULL) is NULL
        // rather than true, so a single photo without a path would empty the whole result.
        c.select(QStringLiteral("SELECT id, local_path, taken_at FROM passed_photos "
                                "WHERE asset_id IS NULL AND local_path IS NOT NULL AND local_path != '' "
                                "AND local_path NOT IN (SELECT local_path FROM photos WHERE local_path IS NOT NULL) "
                                "ORDER BY id"),
            {}, [&](const SqlRow& r) {
                passed.append({r.integer(0), r.text(1), r.optTime(2), std::nullopt, std::nullopt, RelinkKind::passed});
            });
        return passed;
    });
}

QCoro::Task<QSet<QString>> PhotoDao::fetchOccupiedAssetIds(std::optional<qint64> excludePhotoId)
{
    // With excludePhotoId, that photo's own asset id does not count as occupied, unless another
    // photo carries it too. Photos without meanings are included.
    return m_db.run([excludePhotoId](SqlConnection& c) {
        QSet<QString> ids;
        const auto add = [&](const SqlRow& r) { ids.insert(r.text(0)); };
        if (excludePhotoId)
            c.select(QStringLiteral("SELECT DISTINCT asset_id FROM photos "
                                    "WHERE asset_id IS NOT NULL AND asset_id != '' AND id != ?"),
                {*excludePhotoId}, add);
        else
            c.select(
                QStringLiteral("SELECT DISTINCT asset_id FROM photos WHERE asset_id IS NOT NULL AND asset_id != ''"),
                {}, add);
        return ids;
    });
}

QCoro::Task<QList<LostAssetPhoto>> PhotoDao::fetchLostAssetPhotosByIds(QList<qint64> ids)
{
    if (ids.isEmpty())
        co_return QList<LostAssetPhoto>{};
    auto job = m_db.run([ids](SqlConnection& c) {
        QList<LostAssetPhoto> photos;
        // json_each turns one bound JSON array into rows, so a list of any length needs a single
        // placeholder. Unknown ids give no entry and repeated ids give one, so the result can be
        // shorter than ids.
        c.select(QStringLiteral("SELECT id, asset_id, taken_at, width, height FROM photos "
                                "WHERE id IN (SELECT value FROM json_each(?)) ORDER BY id"),
            {dao::jsonArray(ids)}, [&](const SqlRow& r) {
                std::optional<QString> assetId = r.optText(1);
                // NULL and an empty string both come out as no asset id, the same two cases
                // relinkAssetId accepts when no expected id is given.
                if (assetId && assetId->isEmpty())
                    assetId.reset();
                photos.append({r.integer(0), assetId, r.optTime(2), r.optInteger(3), r.optInteger(4)});
            });
        return photos;
    });
    co_return co_await job;
}

QCoro::Task<int> PhotoDao::countPhotos()
{
    return m_db.run([](SqlConnection& c) {
        // Counted from meanings, so a photo with several is counted once and one with none is left
        // out.
        return int(c.selectInteger(QStringLiteral("SELECT COUNT(DISTINCT photo_id) FROM meanings")).value_or(0));
    });
}

QList<DecidedAssetStamp> PhotoDao::decidedAssetStamps(SqlConnection& c)
{
    QList<DecidedAssetStamp> stamps;
    QHash<QString, qsizetype> index;
    // Several photos can carry the same asset id. Ordered by photo id, the highest one decides the
    // time: if photos 3 and 8 share an asset, the stamp sits at the place of 3 with the taken_at
    // of 8.
    c.select(QStringLiteral("SELECT p.asset_id, p.taken_at FROM photos p INNER JOIN meanings m ON m.photo_id = p.id "
                            "WHERE p.asset_id IS NOT NULL AND p.taken_at IS NOT NULL ORDER BY p.id, m.id"),
        {}, [&](const SqlRow& r) {
            const QString assetId = r.text(0);
            if (assetId.isEmpty())
                return;
            const auto it = index.constFind(assetId);
            if (it != index.constEnd()) {
                stamps[*it].takenAt = r.time(1); // a later row wins, keeping its place
            } else {
                index.insert(assetId, stamps.size());
                stamps.append({assetId, r.time(1)});
            }
        });
    // Runs second and skips assets already in the index, so a photo's stamp takes precedence over
    // a pass of the same asset.
    c.select(QStringLiteral("SELECT DISTINCT asset_id, taken_at FROM passed_photos "
                            "WHERE asset_id IS NOT NULL AND taken_at IS NOT NULL"),
        {}, [&](const SqlRow& r) {
            const QString assetId = r.text(0);
            if (assetId.isEmpty() || index.contains(assetId))
                return;
            index.insert(assetId, stamps.size());
            stamps.append({assetId, r.time(1)});
        });
    return stamps;
}

QCoro::Task<QList<DecidedAssetStamp>> PhotoDao::fetchDecidedAssetStamps()
{
    return m_db.run([](SqlConnection& c) { return decidedAssetStamps(c); });
}

std::unique_ptr<LiveQuery<QList<DecidedAssetStamp>>> PhotoDao::watchDecidedAssetStamps()
{
    // Names all three tables that the two selects in decidedAssetStamps read.
    return std::make_unique<LiveQuery<QList<DecidedAssetStamp>>>(m_db,
        QSet<QString>{QStringLiteral("photos"), QStringLiteral("meanings"), QStringLiteral("passed_photos")},
        [](SqlConnection& c) { return decidedAssetStamps(c); });
}

QCoro::Task<> PhotoDao::setDetailLayout(qint64 photoId, DetailLayout layout)
{
    return m_db.run([photoId, name = detailLayoutName(layout)](SqlConnection& c) {
        c.execute(QStringLiteral("UPDATE photos SET detail_layout = ? WHERE id = ?"), {name, photoId});
    });
}

QCoro::Task<> PhotoDao::rotatePhotoClockwise(qint64 photoId)
{
    return m_db.run([photoId](SqlConnection& c) {
        // The modulo keeps the angle below a full turn: 270 + 90 = 360 becomes 0. As the new value
        // is computed in the statement itself, two quick calls both count.
        c.execute(QStringLiteral("UPDATE photos SET rotation = (rotation + 90) % 360 WHERE id = ?"), {photoId});
    });
}

// Rows are matched by path alone, also those with an asset id. If newPath already has a record,
// the old one is deleted rather than moved, so a photo does not end up with two passes at one
// path.
void PhotoDao::movePassedRows(SqlConnection& c, const QString& oldPath, const QString& newPath)
{
    if (!c.exists(QStringLiteral("SELECT 1 FROM passed_photos WHERE local_path = ? LIMIT 1"), {newPath}))
        c.execute(QStringLiteral("UPDATE passed_photos SET local_path = ? WHERE local_path = ?"), {newPath, oldPath});
    else
        c.execute(QStringLiteral("DELETE FROM passed_photos WHERE local_path = ?"), {oldPath});
}

QCoro::Task<RelinkApplyResult> PhotoDao::applyRelinkPlan(QList<RelinkMatch> matches)
{
    if (matches.isEmpty())
        co_return RelinkApplyResult{};
    // Taken once, so all photos relinked by this plan share the same relinked_at.
    const qint64 now = dao::nowSeconds();
    auto job = m_db.transaction([matches, now](SqlConnection& c) {
        RelinkApplyResult result;
        // Order matters, as each match sees the writes before it. With photo 1 going from a to b
        // and photo 2 from b to c, photo 1 is skipped because photo 2 still holds b; in the
        // reverse order both are applied.
        for (const RelinkMatch& match : matches) {
            if (match.kind == RelinkKind::passed) {
                applyPassedMatch(c, match, result);
                continue;
            }
            if (c.exists(QStringLiteral("SELECT 1 FROM photos WHERE local_path = ? AND id != ? LIMIT 1"),
                    {match.newPath, match.photoId})) {
                // A taken destination skips this match alone; the transaction goes on with the
                // rest.
                result.skipped.append(match);
                continue;
            }
            c.execute(QStringLiteral("UPDATE photos SET local_path = ?, relinked_at = ? WHERE id = ?"),
                {match.newPath, now, match.photoId});
            // Carries along the pass records that fetchPassedPhotosWithLocalPath leaves out
            // because they share a photo's path.
            movePassedRows(c, match.oldPath, match.newPath);
            ++result.applied;
        }
        return result;
    });
    co_return co_await job;
}

QCoro::Task<RelinkWriteResult> PhotoDao::relinkAssetId(
    qint64 photoId, QString newAssetId, std::optional<QString> expectedAssetId)
{
    if (newAssetId.isEmpty())
        co_return RelinkWriteResult::noDestination;
    const qint64 now = dao::nowSeconds();
    auto job = m_db.transaction([=](SqlConnection& c) {
        // Another photo already using the asset blocks the relink; the photo's own row is
        // excluded, so linking it again to the same asset is not a conflict.
        if (c.exists(
                QStringLiteral("SELECT 1 FROM photos WHERE asset_id = ? AND id != ? LIMIT 1"), {newAssetId, photoId}))
            return RelinkWriteResult::destinationTaken;
        // The condition repeats what the caller last saw. If it expected a and the row now holds
        // b, no row matches and the newer value survives. Without an expected id, only a row that
        // still has none is filled.
        const qint64 changed = expectedAssetId
            ? c.execute(QStringLiteral("UPDATE photos SET asset_id = ?, relinked_at = ? WHERE id = ? AND asset_id = ?"),
                {newAssetId, now, photoId, *expectedAssetId})
            : c.execute(QStringLiteral("UPDATE photos SET asset_id = ?, relinked_at = ? "
                                       "WHERE id = ? AND (asset_id IS NULL OR asset_id = '')"),
                {newAssetId, now, photoId});
        // Zero rows means the photo is gone or its asset id is no longer the expected one.
        return changed == 0 ? RelinkWriteResult::sourceMoved : RelinkWriteResult::linked;
    });
    co_return co_await job;
}

QCoro::Task<RelinkWriteResult> PhotoDao::relinkLocalPath(
    qint64 photoId, QString newPath, std::optional<QString> expectedPath)
{
    if (newPath.isEmpty())
        co_return RelinkWriteResult::noDestination;
    const qint64 now = dao::nowSeconds();
    auto job = m_db.transaction([=](SqlConnection& c) {
        if (c.exists(
                QStringLiteral("SELECT 1 FROM photos WHERE local_path = ? AND id != ? LIMIT 1"), {newPath, photoId}))
            return RelinkWriteResult::destinationTaken;
        // Same guard as in relinkAssetId, on the path: the row changes only if it still holds
        // expectedPath, or still has no path when none was given.
        const qint64 changed = expectedPath
            ? c.execute(
                QStringLiteral("UPDATE photos SET local_path = ?, relinked_at = ? WHERE id = ? AND local_path = ?"),
                {newPath, now, photoId, *expectedPath})
            : c.execute(QStringLiteral("UPDATE photos SET local_path = ?, relinked_at = ? "
                                       "WHERE id = ? AND (local_path IS NULL OR local_path = '')"),
                {newPath, now, photoId});
        // Leaves before the pass records are touched, so they do not move when the photo itself
        // did not.
        if (changed == 0)
            return RelinkWriteResult::sourceMoved;
        // Without an expected path there is no old location from which passes could be moved.
        if (expectedPath)
            movePassedRows(c, *expectedPath, newPath);
        return RelinkWriteResult::linked;
    });
    co_return co_await job;
}

} // namespace velmora
