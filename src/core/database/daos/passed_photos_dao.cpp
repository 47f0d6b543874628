/*
 * Keeps the record of passed photos and the last scanned folder, which sits in user_settings under
 * a fixed key. A photo is identified by a PhotoSourceKey, which matchOf turns into a WHERE
 * condition used for both passing and unpassing, so the two agree on which row is meant. Month
 * views place a photo by taken_at and fall back to passed_at. The static overloads work on a
 * caller's connection, and the coroutines wrap them in a job.
 */
#include "core/database/daos/passed_photos_dao.h"

#include "core/database/app_database.h"
#include "core/database/companions.h"
#include "core/database/daos/dao_support.h"
#include "core/files/photo_source_key.h"

#include <QMap>

namespace velmora {

namespace {
// A path key never matches a row that carries an asset identifier.
struct KeyMatch {
    // Joined straight into the SQL text, so it holds fixed text only; the key's value travels in
    // params, in placeholder order.
    QString where;
    SqlParams params;
};

KeyMatch matchOf(const PhotoSourceKey& key)
{
    if (const AssetSourceKey* asset = key.asset())
        return {QStringLiteral("asset_id = ?"), {asset->assetId}};
    if (const LocalPathSourceKey* path = key.localPath())
        return {QStringLiteral("local_path = ? AND asset_id IS NULL"), {path->path}};
    // A key of neither kind gets a condition that is false for every row, so unpassPhoto then
    // deletes nothing.
    return {QStringLiteral("0"), {}};
}

// Reads by position, so each query passed in must select asset_id, local_path, taken_at and
// created_at in that order.
QList<PassedPhotoSnapshot> snapshots(SqlConnection& c, const QString& sql, const SqlParams& params)
{
    QList<PassedPhotoSnapshot> list;
    c.select(sql, params, [&](const SqlRow& r) { list.append({r.optText(0), r.optText(1), r.optTime(2), r.time(3)}); });
    return list;
}
} // namespace

void PassedPhotosDao::passPhoto(SqlConnection& c, const PhotoSourceKey& key, std::optional<QDateTime> takenAt)
{
    // Read once, so a new row has the same passed_at and created_at.
    const qint64 now = dao::nowSeconds();
    const KeyMatch match = matchOf(key);
    std::optional<QString> assetId;
    std::optional<QString> localPath;
    // A new row gets the asset id or the path, not both. This mirrors matchOf, so the next call
    // with the same key finds the row again.
    if (const AssetSourceKey* asset = key.asset())
        assetId = asset->assetId;
    else if (const LocalPathSourceKey* path = key.localPath())
        localPath = path->path;
    const SqlValue taken = toSql(takenAt);
    const std::optional<qint64> id = c.selectInteger(
        QStringLiteral("SELECT id FROM passed_photos WHERE ") + match.where + QStringLiteral(" LIMIT 1"), match.params);
    if (!id) {
        c.execute(QStringLiteral("INSERT INTO passed_photos (asset_id, local_path, taken_at, passed_at, created_at) "
                                 "VALUES (?, ?, ?, ?, ?)"),
            {toSql(assetId), toSql(localPath), taken, now, now});
        return;
    }
    // created_at is left alone and keeps the time of the first pass. taken_at is written on every
    // refresh, even when the caller gives no time, so an earlier value does not survive.
    c.execute(QStringLiteral("UPDATE passed_photos SET taken_at = ?, passed_at = ? WHERE id = ?"), {taken, now, *id});
}

void PassedPhotosDao::unpassPhoto(SqlConnection& c, const PhotoSourceKey& key)
{
    const KeyMatch match = matchOf(key);
    // Removes every matching row, and does nothing when the photo was not passed.
    c.execute(QStringLiteral("DELETE FROM passed_photos WHERE ") + match.where, match.params);
}

QCoro::Task<> PassedPhotosDao::passPhoto(PhotoSourceKey key, std::optional<QDateTime> takenAt)
{
    // The lookup and the write that depends on it share a transaction; unpassPhoto is a single
    // statement and uses a plain run.
    return m_db.transaction([key, takenAt](SqlConnection& c) { passPhoto(c, key, takenAt); });
}

QCoro::Task<> PassedPhotosDao::unpassPhoto(PhotoSourceKey key)
{
    return m_db.run([key](SqlConnection& c) { unpassPhoto(c, key); });
}

QCoro::Task<QList<PassedPhotoSnapshot>> PassedPhotosDao::fetchPassedPhotos()
{
    return m_db.run([](SqlConnection& c) {
        return snapshots(c,
            QStringLiteral("SELECT asset_id, local_path, taken_at, created_at FROM passed_photos "
                           "ORDER BY passed_at DESC, id DESC"),
            {});
    });
}

QCoro::Task<QList<PassedPhotoSnapshot>> PassedPhotosDao::fetchPassedPhotosByMonth(int year, int month)
{
    // A month outside 1 to 12 fails here, before a job is made. The end is exclusive, so a photo
    // on the border between two months is listed in just one of them.
    const auto [start, end] = dao::localMonthRange(year, month);
    auto job = m_db.run([start = start, end = end](SqlConnection& c) {
        return snapshots(c,
            QStringLiteral("SELECT asset_id, local_path, taken_at, created_at FROM passed_photos "
                           "WHERE (taken_at IS NOT NULL AND taken_at >= ? AND taken_at < ?) "
                           "OR (taken_at IS NULL AND passed_at >= ? AND passed_at < ?) "
                           "ORDER BY passed_at DESC, id DESC"),
            {start, end, start, end});
    });
    co_return co_await job;
}

QCoro::Task<QSet<QString>> PassedPhotosDao::fetchPassedLocalPaths()
{
    return m_db.run([](SqlConnection& c) {
        QSet<QString> paths;
        // Rows passed by asset id have no path and are filtered out in SQL, so the callback never
        // reads a NULL as text. The set also folds repeated paths into one.
        c.select(
            QStringLiteral("SELECT local_path FROM passed_photos WHERE local_path IS NOT NULL AND local_path != ''"),
            {}, [&](const SqlRow& r) { paths.insert(r.text(0)); });
        return paths;
    });
}

QCoro::Task<int> PassedPhotosDao::countPassed()
{
    return m_db.run([](SqlConnection& c) {
        return int(c.selectInteger(QStringLiteral("SELECT COUNT(*) FROM passed_photos")).value_or(0));
    });
}

std::unique_ptr<LiveQuery<QList<PassedPhotoMonthSummary>>> PassedPhotosDao::watchPassedMonthSummaries()
{
    return std::make_unique<LiveQuery<QList<PassedPhotoMonthSummary>>>(
        m_db, QSet<QString>{QStringLiteral("passed_photos")}, [](SqlConnection& c) {
            // Keyed by year * 100 + month: the same order as "YYYY-MM".
            QMap<int, int> counts;
            // COALESCE applies the same rule as fetchPassedPhotosByMonth: taken_at if present,
            // else passed_at. Months are split in code because the stored values are seconds, not
            // calendar dates.
            c.select(
                QStringLiteral("SELECT COALESCE(taken_at, passed_at) FROM passed_photos"), {}, [&](const SqlRow& r) {
                    const QDate date = r.time(0).date();
                    // A month seen for the first time starts at 0. December 2023 becomes 202312
                    // and January 2024 becomes 202401, so the keys sort by time across the year's
                    // end.
                    ++counts[date.year() * 100 + date.month()];
                });
            QList<PassedPhotoMonthSummary> summaries;
            // The map sorts upwards, so walking it backwards gives the newest month first. The
            // step back comes before the read because cend() points past the last entry; an empty
            // map skips the loop.
            for (auto it = counts.cend(); it != counts.cbegin();) {
                --it;
                // Splits the key again: 202312 / 100 is 2023 and 202312 % 100 is 12.
                summaries.append({it.key() / 100, it.key() % 100, it.value()});
            }
            return summaries;
        });
}

QCoro::Task<> PassedPhotosDao::saveLastFolderPath(QString path)
{
    return m_db.run([path](SqlConnection& c) {
        // Looks for the key first, so saving again replaces the path and the setting keeps one
        // row.
        const std::optional<qint64> id
            = c.selectInteger(QStringLiteral("SELECT id FROM user_settings WHERE key = ? LIMIT 1"),
                {QString::fromLatin1(kLastFolderKey)});
        if (!id)
            insertRow(c, UserSettingsCompanion::insert(QString::fromLatin1(kLastFolderKey), path));
        else
            c.execute(QStringLiteral("UPDATE user_settings SET value = ?, updated_at = ? WHERE id = ?"),
                {path, dao::nowSeconds(), *id});
    });
}

QCoro::Task<std::optional<QString>> PassedPhotosDao::fetchLastFolderPath()
{
    return m_db.run([](SqlConnection& c) {
        // Stays nullopt until a folder has been saved.
        std::optional<QString> value;
        c.select(QStringLiteral("SELECT value FROM user_settings WHERE key = ? LIMIT 1"),
            {QString::fromLatin1(kLastFolderKey)}, [&](const SqlRow& r) { value = r.text(0); });
        return value;
    });
}

} // namespace velmora
