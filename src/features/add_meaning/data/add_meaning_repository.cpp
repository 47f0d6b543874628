/*
 * Checks the editor's input, then reads and writes through the database's DAOs. Both saves
 * normalise first, so a blank body with a blank mood throws before the store is touched. A new
 * memory also needs an asset id or a path. Whatever fails in the awaited write becomes a
 * MemoryPersistenceError.
 */
#include "features/add_meaning/data/add_meaning_repository.h"

#include "core/database/app_database.h"
#include "core/database/daos/meaning_dao.h"
#include "core/database/daos/passed_photos_dao.h"
#include "core/files/photo_source_key.h"
#include "features/add_meaning/domain/add_meaning_errors.h"
#include "features/add_meaning/domain/meaning_body_rules.h"

namespace velmora {

namespace {
// Blank counts as missing. A value that is not blank is kept exactly as given:
// a file name may really end in a space, and the key must match the one the
// session passed the photo with.
std::optional<QString> sourcePart(const std::optional<QString>& text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text;
}
} // namespace

QCoro::Task<> AddMeaningRepositoryImpl::saveNewMemory(QString body, QString mood, NewPhotoData photo)
{
    const NormalisedMeaningInput input = normaliseMeaningInput(body, mood);
    const std::optional<QString> assetId = sourcePart(photo.assetId);
    const std::optional<QString> localPath = sourcePart(photo.localPath);
    if (!assetId && !localPath)
        throw SourcePhotoUnavailableError();

    // An invalid takenAt is stored as none, not as a broken date.
    NewMemoryInput memory{.assetId = assetId,
        .body = input.body,
        .height = photo.height,
        .localPath = localPath,
        .mood = input.mood,
        .takenAt = photo.takenAt.isValid() ? std::optional<QDateTime>(photo.takenAt) : std::nullopt,
        .title = photo.title,
        .width = photo.width};
    const std::optional<PhotoSourceKey> passedKey = PhotoSourceKey::fromParts(assetId, localPath);
    // Built as a named local because a capturing lambda written inside the co_await expression
    // would be destroyed twice. Insert and unpass share one transaction, so a photo can't end up
    // both remembered and still passed.
    auto job = m_db.transaction([memory = std::move(memory), passedKey](SqlConnection& c) {
        MeaningDao::saveNewMemory(c, memory);
        if (passedKey)
            PassedPhotosDao::unpassPhoto(c, *passedKey);
    });
    // Only the write is guarded: the input errors thrown above keep their own type and message.
    try {
        co_await job;
    } catch (...) {
        throw MemoryPersistenceError();
    }
}

QCoro::Task<qint64> AddMeaningRepositoryImpl::addMeaningToExisting(QString body, QString mood, qint64 photoId)
{
    const NormalisedMeaningInput input = normaliseMeaningInput(body, mood);
    auto job = m_db.meaningDao().addMeaning(input.body, input.mood, photoId);
    try {
        // Awaiting inside the try matters: returning the task's result any other way would let its
        // failure skip the catch.
        co_return co_await job;
    } catch (...) {
        throw MemoryPersistenceError();
    }
}

QCoro::Task<QString> AddMeaningRepositoryImpl::findCurrentReactionMood(qint64 photoId)
{
    auto job = m_db.meaningDao().findLatestReactionMood(photoId);
    const std::optional<QString> mood = co_await job;
    co_return mood.value_or(QString());
}

} // namespace velmora
