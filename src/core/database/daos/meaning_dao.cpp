/*
 * Stores what is attached to a photo in the meanings table, and the cover picked for a month. An
 * empty body marks a reaction; a row with any other body holds words. Adding words first removes
 * the photo's reactions, while setting a reaction leaves existing words alone, so a photo can hold
 * both. The coroutines hand their work to AppDatabase as a job, and where a static overload exists
 * it holds the real steps, so another job can run them on its own connection. Changes to meanings
 * that take several statements run in one transaction and land together or not at all.
 */
#include "core/database/daos/meaning_dao.h"

#include "core/database/app_database.h"
#include "core/database/companions.h"
#include "core/database/daos/dao_support.h"
#include "core/database/row_mappers.h"

#include <QHash>

namespace velmora {

namespace {
// Absent and empty text both come out as nullopt, so callers have one test for "no source".
std::optional<QString> nonEmpty(const std::optional<QString>& text)
{
    return text && !text->isEmpty() ? text : std::nullopt;
}

// A size below 1 counts as unknown and is stored as no value: 0 gives nullopt, 1200 gives 1200.
std::optional<qint64> positive(int size)
{
    return size >= 1 ? std::optional<qint64>(size) : std::nullopt;
}

// Deletes all reactions of the photo, not only the newest, and keeps rows with words. Callers run
// it just before they insert words, so the new words take the reaction's place.
void consumeReactions(SqlConnection& c, qint64 photoId)
{
    c.execute(QStringLiteral("DELETE FROM meanings WHERE photo_id = ? AND body = ''"), {photoId});
}

// Adds a row on every call and never merges, so a photo can collect several meanings, each with
// its own UUID. Whether reactions must go first is the caller's decision.
qint64 insertMeaning(SqlConnection& c, qint64 photoId, const QString& body, const QString& mood)
{
    MeaningsCompanion row = MeaningsCompanion::insert(photoId, dao::newUuid());
    row.body = body;
    row.mood = mood;
    return insertRow(c, row);
}

// Picks the one reaction that upsertReaction changes and clearReaction removes. Times are written
// here in whole seconds, so two rows can tie on updated_at; the higher id then wins. With ids 5
// and 8 both updated at second 100, the answer is 8.
std::optional<qint64> latestReactionId(SqlConnection& c, qint64 photoId)
{
    return c.selectInteger(QStringLiteral("SELECT id FROM meanings WHERE photo_id = ? AND body = '' "
                                          "ORDER BY updated_at DESC, id DESC LIMIT 1"),
        {photoId});
}

// After a reaction is removed: the photo goes when no meaning, no monthly
// cover and no upload keeps it. Custom-book memberships go with it.
void applyOrphanRule(SqlConnection& c, qint64 photoId)
{
    // Any row left keeps the photo, be it words or an older reaction.
    if (c.exists(QStringLiteral("SELECT 1 FROM meanings WHERE photo_id = ? LIMIT 1"), {photoId}))
        return;
    if (c.exists(QStringLiteral("SELECT 1 FROM monthly_book_preferences WHERE cover_photo_id = ? LIMIT 1"), {photoId}))
        return;
    // The photo may go only while server_id is NULL. An id without a photo row also ends here,
    // since nothing matches.
    if (!c.exists(QStringLiteral("SELECT 1 FROM photos WHERE id = ? AND server_id IS NULL LIMIT 1"), {photoId}))
        return;
    c.execute(QStringLiteral("DELETE FROM photos WHERE id = ?"), {photoId});
}
} // namespace

QCoro::Task<> MeaningDao::saveNewMemory(NewMemoryInput input)
{
    // Checked here too, so a sourceless call fails before a job is queued.
    if (!nonEmpty(input.assetId) && !nonEmpty(input.localPath))
        throw ArgumentError(QString::fromUtf8(kSourceRequiredMessage));
    // The job takes over the input by move, so it does not depend on this coroutine's parameter.
    // The source check has to stay above this line, because input is emptied here.
    auto job = m_db.transaction([input = std::move(input)](SqlConnection& c) { saveNewMemory(c, input); });
    co_await job;
}

// Looks for the photo by asset id, then by path, and creates a row only when both miss. Saving
// twice with the same asset id therefore gives one photo with two meanings. The caller supplies
// the transaction, as several statements depend on each other.
void MeaningDao::saveNewMemory(SqlConnection& c, const NewMemoryInput& input)
{
    // An empty identifier or path is no source: storing it would make a row no
    // later lookup finds again.
    const std::optional<QString> assetId = nonEmpty(input.assetId);
    const std::optional<QString> localPath = nonEmpty(input.localPath);
    if (!assetId && !localPath)
        throw ArgumentError(QString::fromUtf8(kSourceRequiredMessage));
    std::optional<qint64> photoId;
    // The `!= ''` terms (true for these non-empty keys) let SQLite use the partial unique indexes, which leave
    // out empty keys; without them each lookup scans every photo.
    if (assetId) {
        photoId = c.selectInteger(
            QStringLiteral("SELECT id FROM photos WHERE asset_id = ? AND asset_id != '' ORDER BY id LIMIT 1"),
            {*assetId});
    }
    // The path is tried only after the asset id found nothing. Rows that carry an asset id are
    // left out, so a photo known by its asset id is never picked up through a shared path.
    if (!photoId && localPath) {
        photoId = c.selectInteger(QStringLiteral("SELECT id FROM photos WHERE local_path = ? AND local_path != '' "
                                                 "AND asset_id IS NULL ORDER BY id LIMIT 1"),
            {*localPath});
    }
    // Time, title and size from the input are used for a new row only; a row that was found keeps
    // its own values.
    if (!photoId) {
        PhotosCompanion photo = PhotosCompanion::insert(dao::newUuid());
        photo.assetId = assetId;
        photo.localPath = localPath;
        photo.takenAt = input.takenAt;
        photo.title = input.title;
        photo.width = positive(input.width);
        photo.height = positive(input.height);
        photoId = insertRow(c, photo);
    } else {
        // Only a photo that already existed can have reactions to remove.
        consumeReactions(c, *photoId);
    }
    insertMeaning(c, *photoId, input.body, input.mood);
}

QCoro::Task<qint64> MeaningDao::addMeaning(QString body, QString mood, qint64 photoId)
{
    // One transaction covers both steps, so a failed insert does not leave the photo without its
    // old reactions. The lambda's value becomes the task's result.
    return m_db.transaction([=](SqlConnection& c) {
        consumeReactions(c, photoId);
        return insertMeaning(c, photoId, body, mood);
    });
}

void MeaningDao::upsertReaction(SqlConnection& c, const QString& mood, qint64 photoId)
{
    // Changing the newest reaction in place keeps its id and avoids a second row. The new
    // updated_at also keeps it first for latestReactionId.
    if (const std::optional<qint64> id = latestReactionId(c, photoId)) {
        c.execute(QStringLiteral("UPDATE meanings SET mood = ?, updated_at = ? WHERE id = ?"),
            {mood, dao::nowSeconds(), *id});
    } else {
        insertMeaning(c, photoId, QString(), mood);
    }
}

void MeaningDao::clearReaction(SqlConnection& c, qint64 photoId)
{
    // Without a reaction nothing is deleted and the orphan rule is not run, so a photo that merely
    // lacks meanings is not dropped by this call.
    const std::optional<qint64> id = latestReactionId(c, photoId);
    if (!id)
        return;
    c.execute(QStringLiteral("DELETE FROM meanings WHERE id = ?"), {*id});
    applyOrphanRule(c, photoId);
}

QCoro::Task<> MeaningDao::upsertReaction(QString mood, qint64 photoId)
{
    // The SqlConnection argument selects the static overload, so this does not queue a second job.
    return m_db.transaction([=](SqlConnection& c) { upsertReaction(c, mood, photoId); });
}

QCoro::Task<> MeaningDao::clearReaction(qint64 photoId)
{
    return m_db.transaction([=](SqlConnection& c) { clearReaction(c, photoId); });
}

QCoro::Task<bool> MeaningDao::hasBodyMeaningWithMood(qint64 photoId)
{
    // Both conditions must hold in the same row: words without a mood plus a separate reaction
    // give false.
    return m_db.run([photoId](SqlConnection& c) {
        return c.exists(
            QStringLiteral("SELECT 1 FROM meanings WHERE photo_id = ? AND body != '' AND mood != '' LIMIT 1"),
            {photoId});
    });
}

QCoro::Task<std::optional<QString>> MeaningDao::findLatestReactionMood(qint64 photoId)
{
    return m_db.run([photoId](SqlConnection& c) {
        std::optional<QString> mood;
        // Uses the same order as latestReactionId, so this is the mood upsertReaction would
        // replace. The callback does not run without a row, which leaves nullopt.
        c.select(QStringLiteral("SELECT mood FROM meanings WHERE photo_id = ? AND body = '' "
                                "ORDER BY updated_at DESC, id DESC LIMIT 1"),
            {photoId}, [&](const SqlRow& r) { mood = r.text(0); });
        return mood;
    });
}

// Answers for many photos with two queries instead of one per photo: the first collects the
// photos, the second sets flags on them. Photos without meanings stay in the list with both flags
// false, and keys that match no photo add no entry.
QCoro::Task<QList<PhotoReactionState>> MeaningDao::fetchReactionStatesForKeys(
    QStringList assetIds, QStringList localPaths)
{
    if (assetIds.isEmpty() && localPaths.isEmpty())
        co_return QList<PhotoReactionState>{};
    auto job = m_db.run([assetIds, localPaths](SqlConnection& c) {
        QList<PhotoReactionState> states;
        QList<qint64> ids;
        QHash<qint64, qsizetype> index;
        c.select(QStringLiteral("SELECT id, asset_id, local_path FROM photos "
                                "WHERE asset_id IN (SELECT value FROM json_each(?)) "
                                "OR local_path IN (SELECT value FROM json_each(?)) ORDER BY id"),
            {dao::jsonArray(assetIds), dao::jsonArray(localPaths)}, [&](const SqlRow& r) {
                // Maps the photo id to its place in states. Photos 4 and 9 give 4 to 0 and 9 to 1.
                // The size must be read before the append below, or each place would be one too
                // high.
                index.insert(r.integer(0), states.size());
                ids.append(r.integer(0));
                states.append({r.optText(1), r.optText(2), false, false});
            });
        if (states.isEmpty())
            return states;
        c.select(QStringLiteral(
                     "SELECT photo_id, body = '' FROM meanings WHERE photo_id IN (SELECT value FROM json_each(?))"),
            {dao::jsonArray(ids)}, [&](const SqlRow& r) {
                // The query is limited to the collected ids, so the lookup finds an entry. The
                // list no longer grows at this point, which keeps the reference valid. A photo
                // with words and a reaction gets both flags over several rows.
                PhotoReactionState& state = states[index.value(r.integer(0))];
                if (r.truth(1))
                    state.hasReaction = true;
                else
                    state.hasWrittenMeaning = true;
            });
        return states;
    });
    co_return co_await job;
}

QCoro::Task<int> MeaningDao::countMeanings()
{
    // Counts reactions as well as words.
    return m_db.run([](SqlConnection& c) {
        return int(c.selectInteger(QStringLiteral("SELECT COUNT(*) FROM meanings")).value_or(0));
    });
}

QCoro::Task<> MeaningDao::setMeaningStickyColor(qint64 meaningId, quint32 color)
{
    return m_db.run([meaningId, color](SqlConnection& c) {
        // Widening to qint64 keeps a colour with the top bit set positive: 0xFFFFFFFF is stored as
        // 4294967295, not -1.
        c.execute(QStringLiteral("UPDATE meanings SET sticky_color = ? WHERE id = ?"), {qint64(color), meaningId});
    });
}

std::unique_ptr<LiveQuery<QList<MonthlyBookPreference>>> MeaningDao::watchMonthlyCoverPreferences()
{
    return std::make_unique<LiveQuery<QList<MonthlyBookPreference>>>(
        m_db, QSet<QString>{QStringLiteral("monthly_book_preferences")}, [](SqlConnection& c) {
            QList<MonthlyBookPreference> list;
            c.select(QStringLiteral("SELECT ") + rows::monthlyBookPreferenceColumns()
                    + QStringLiteral(" FROM monthly_book_preferences ORDER BY updated_at DESC, id DESC"),
                {}, [&](const SqlRow& r) { list.append(rows::monthlyBookPreference(r)); });
            return list;
        });
}

QCoro::Task<> MeaningDao::upsertMonthlyCoverPreference(int year, int month, qint64 coverPhotoId)
{
    return m_db.run([=](SqlConnection& c) {
        // Looks for the month first, so a second choice replaces the cover instead of adding a
        // row. The update also moves updated_at, which puts that month first in
        // watchMonthlyCoverPreferences.
        const std::optional<qint64> id = c.selectInteger(
            QStringLiteral("SELECT id FROM monthly_book_preferences WHERE year = ? AND month = ? LIMIT 1"),
            {qint64(year), qint64(month)});
        if (!id) {
            insertRow(c, MonthlyBookPreferencesCompanion::insert(year, month, coverPhotoId));
        } else {
            c.execute(
                QStringLiteral("UPDATE monthly_book_preferences SET cover_photo_id = ?, updated_at = ? WHERE id = ?"),
                {coverPhotoId, dao::nowSeconds(), *id});
        }
    });
}

} // namespace velmora
