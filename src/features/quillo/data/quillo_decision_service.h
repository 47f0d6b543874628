#pragma once

#include "features/quillo/domain/quillo_session.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace velmora {

class AppDatabase;
class PhotoSourceKey;

// Stores the decisions of a writing session (reactions and passes) and reads
// back what earlier sessions decided. Written words are saved by the meaning
// editor; this only learns their outcome.
class QuilloDecisionService {
public:
    explicit QuilloDecisionService(AppDatabase& db)
        : m_db(db)
    {
    }

    // The stored decisions of exactly these photos, by photo key.
    [[nodiscard]] QCoro::Task<QuilloDecisionKeys> fetchDecisionKeys(QList<UnprocessedPhoto> photos);
    // Reads only: a photo without a row answers an empty mood and creates none.
    [[nodiscard]] QCoro::Task<QuilloMoodState> fetchMoodState(UnprocessedPhoto photo);
    // One transaction: the photo row if missing, the un-pass, the reaction.
    [[nodiscard]] QCoro::Task<> applyReaction(QString moodKey, UnprocessedPhoto photo, bool wasPassed);
    // Removes the newest reaction; with a pass key the photo is passed again in
    // the same transaction (at takenAt, or the photo's own time without one).
    [[nodiscard]] QCoro::Task<> removeReaction(
        UnprocessedPhoto photo, std::optional<PhotoSourceKey> passKey, std::optional<QDateTime> takenAt);
    [[nodiscard]] QCoro::Task<> passPhoto(PhotoSourceKey key, QDateTime takenAt);
    [[nodiscard]] QCoro::Task<> markPeriodCompleted(int year, int month);

private:
    AppDatabase& m_db;
};

} // namespace velmora
