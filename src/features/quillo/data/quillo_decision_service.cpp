/*
 * Runs the reads and writes of a session's decisions against the AppDatabase it was given. A
 * photo's row is looked up by findPhotoId(); the mood read stops there, while reaction changes go
 * through ensurePhotoId(), which inserts the row on a miss. Passes are addressed by the photo's
 * source key instead, so passPhoto() needs no row id. Steps that must succeed or fail together
 * share one transaction lambda and use the static DAO calls on its connection.
 */
#include "features/quillo/data/quillo_decision_service.h"

#include "core/database/app_database.h"
#include "core/database/companions.h"
#include "core/database/daos/dao_support.h"
#include "core/database/daos/meaning_dao.h"
#include "core/database/daos/passed_photos_dao.h"
#include "core/database/daos/period_visit_dao.h"
#include "core/files/photo_source_key.h"
#include "features/quillo/data/quillo_store_calls.h"

namespace velmora {

namespace {
// Treats an empty text like a missing one, so it is never used as a lookup key.
std::optional<QString> nonEmpty(const std::optional<QString>& text)
{
    return text && !text->isEmpty() ? text : std::nullopt;
}

// By asset identifier first; a path only finds a row without one, so a library
// photo is never mistaken for a file at the same path.
std::optional<qint64> findPhotoId(SqlConnection& c, const NewPhotoData& photo)
{
    if (const auto assetId = nonEmpty(photo.assetId)) {
        if (auto id = c.selectInteger(QStringLiteral("SELECT id FROM photos WHERE asset_id = ? LIMIT 1"), {*assetId}))
            return id;
    }
    // Also tried when the asset identifier matched no row.
    if (const auto path = nonEmpty(photo.localPath))
        return c.selectInteger(
            QStringLiteral("SELECT id FROM photos WHERE local_path = ? AND asset_id IS NULL LIMIT 1"), {*path});
    return std::nullopt;
}

// Lookup and insert belong in one transaction, which both callers provide; otherwise another write
// could add the same photo in between.
qint64 ensurePhotoId(SqlConnection& c, const UnprocessedPhoto& photo)
{
    if (const auto id = findPhotoId(c, photo.photo))
        return *id;
    PhotosCompanion row = PhotosCompanion::insert(dao::newUuid());
    row.assetId = photo.photo.assetId;
    row.localPath = photo.photo.localPath;
    // Unknown values become null: an invalid time, or a width of 0 from a photo whose size could
    // not be read.
    row.takenAt = photo.takenAt.isValid() ? std::optional<QDateTime>(photo.takenAt) : std::nullopt;
    row.title = photo.photo.title;
    row.width = photo.photo.width > 0 ? std::optional<qint64>(photo.photo.width) : std::nullopt;
    row.height = photo.photo.height > 0 ? std::optional<qint64>(photo.photo.height) : std::nullopt;
    return insertRow(c, row);
}
} // namespace

QCoro::Task<QuilloDecisionKeys> QuilloDecisionService::fetchDecisionKeys(QList<UnprocessedPhoto> photos)
{
    if (photos.isEmpty())
        co_return QuilloDecisionKeys{};
    QStringList assetIds;
    QStringList localPaths;
    // Holds both the identifier and the path of a photo, so a stored key is recognised whichever
    // of the two it uses.
    QSet<QString> batch;
    for (const auto& p : photos) {
        if (const auto id = nonEmpty(p.photo.assetId)) {
            assetIds.append(*id);
            batch.insert(*id);
        }
        if (const auto path = nonEmpty(p.photo.localPath)) {
            localPaths.append(*path);
            batch.insert(*path);
        }
    }
    auto statesJob = m_db.meaningDao().fetchReactionStatesForKeys(assetIds, localPaths);
    const QList<PhotoReactionState> states = co_await statesJob;
    QuilloDecisionKeys keys;
    for (const auto& state : states) {
        const QString key = photoKeyOf(nonEmpty(state.assetId), nonEmpty(state.localPath));
        if (key.isEmpty() || !batch.contains(key))
            continue;
        // Writing and reaction are tested separately, so one photo can be in both sets.
        if (state.hasWrittenMeaning)
            keys.writtenKeys.insert(key);
        if (state.hasReaction)
            keys.reactedKeys.insert(key);
    }
    // The passes are fetched without naming the photos; the batch check below narrows them down.
    auto passedJob = m_db.passedPhotosDao().fetchPassedPhotos();
    const QList<PassedPhotoSnapshot> passed = co_await passedJob;
    for (const auto& record : passed) {
        const QString key = photoKeyOf(PhotoSourceKey::fromParts(record.assetId, record.localPath));
        if (!key.isEmpty() && batch.contains(key))
            keys.passedKeys.insert(key);
    }
    co_return keys;
}

QCoro::Task<QuilloMoodState> QuilloDecisionService::fetchMoodState(UnprocessedPhoto photo)
{
    auto find = m_db.run([photo](SqlConnection& c) { return findPhotoId(c, photo.photo); });
    const std::optional<qint64> id = co_await find;
    if (!id)
        co_return QuilloMoodState{};
    auto moodJob = m_db.meaningDao().findLatestReactionMood(*id);
    const std::optional<QString> mood = co_await moodJob;
    // Asked whether or not a reaction mood was found, as the two answers are independent.
    auto writtenJob = m_db.meaningDao().hasBodyMeaningWithMood(*id);
    const bool writtenHasMood = co_await writtenJob;
    co_return QuilloMoodState{mood.value_or(QString()), writtenHasMood};
}

QCoro::Task<> QuilloDecisionService::applyReaction(QString moodKey, UnprocessedPhoto photo, bool wasPassed)
{
    auto job = m_db.transaction([moodKey, photo, wasPassed](SqlConnection& c) {
        const qint64 id = ensurePhotoId(c, photo);
        if (wasPassed) {
            // A photo without a source key still gets its reaction; only the un-pass is left out.
            if (const auto key = PhotoSourceKey::fromPhotoData(photo.photo))
                PassedPhotosDao::unpassPhoto(c, *key);
        }
        MeaningDao::upsertReaction(c, moodKey, id);
    });
    co_await job;
}

QCoro::Task<> QuilloDecisionService::removeReaction(
    UnprocessedPhoto photo, std::optional<PhotoSourceKey> passKey, std::optional<QDateTime> takenAt)
{
    // The row id is settled in a transaction of its own; only the clearing and the new pass below
    // share one.
    auto ensure = m_db.transaction([photo](SqlConnection& c) { return ensurePhotoId(c, photo); });
    const qint64 id = co_await ensure;
    const std::optional<QDateTime> passTime = takenAt ? takenAt : std::optional<QDateTime>(photo.takenAt);
    auto job = m_db.transaction([id, passKey, passTime](SqlConnection& c) {
        MeaningDao::clearReaction(c, id);
        if (passKey)
            PassedPhotosDao::passPhoto(c, *passKey, passTime);
    });
    co_await job;
}

QCoro::Task<> QuilloDecisionService::passPhoto(PhotoSourceKey key, QDateTime takenAt)
{
    // An invalid time is handed on as no time at all.
    auto job
        = m_db.passedPhotosDao().passPhoto(key, takenAt.isValid() ? std::optional<QDateTime>(takenAt) : std::nullopt);
    co_await job;
}

QCoro::Task<> QuilloDecisionService::markPeriodCompleted(int year, int month)
{
    auto job = m_db.periodVisitDao().markCompleted(year, month);
    co_await job;
}

QCoro::Task<QSet<QString>> QuilloDecisionService::fetchRegisteredLocalPaths()
{
    // Qualified with the namespace, because the bare name would find this member function, which
    // takes no argument. The task is handed on as it is, without a coroutine here.
    return velmora::fetchRegisteredLocalPaths(m_db);
}

QCoro::Task<QSet<QString>> QuilloDecisionService::fetchPassedLocalPaths()
{
    return velmora::fetchPassedLocalPaths(m_db);
}

} // namespace velmora
