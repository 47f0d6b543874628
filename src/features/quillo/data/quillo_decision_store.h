#pragma once

#include "features/quillo/domain/quillo_session.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace velmora {

class PhotoSourceKey;

// The store calls of a writing session. An interface so tests can hold a
// call half-way and change the screen meanwhile; QuilloDecisionService is
// the real one.
class QuilloDecisionStore {
public:
    virtual ~QuilloDecisionStore() = default;

    // The stored decisions of exactly these photos, by photo key.
    [[nodiscard]] virtual QCoro::Task<QuilloDecisionKeys> fetchDecisionKeys(QList<UnprocessedPhoto> photos) = 0;
    // Reads only: a photo without a row answers an empty mood and creates none.
    [[nodiscard]] virtual QCoro::Task<QuilloMoodState> fetchMoodState(UnprocessedPhoto photo) = 0;
    // One transaction: the photo row if missing, the un-pass, the reaction.
    [[nodiscard]] virtual QCoro::Task<> applyReaction(QString moodKey, UnprocessedPhoto photo, bool wasPassed) = 0;
    // Removes the newest reaction; with a pass key the photo is passed again in
    // the same transaction (at takenAt, or the photo's own time without one).
    [[nodiscard]] virtual QCoro::Task<> removeReaction(
        UnprocessedPhoto photo, std::optional<PhotoSourceKey> passKey, std::optional<QDateTime> takenAt)
        = 0;
    [[nodiscard]] virtual QCoro::Task<> passPhoto(PhotoSourceKey key, QDateTime takenAt) = 0;
    [[nodiscard]] virtual QCoro::Task<> markPeriodCompleted(int year, int month) = 0;

    // What a folder session leaves out: files that already have a memory,
    // and files passed earlier.
    [[nodiscard]] virtual QCoro::Task<QSet<QString>> fetchRegisteredLocalPaths() = 0;
    [[nodiscard]] virtual QCoro::Task<QSet<QString>> fetchPassedLocalPaths() = 0;
};

} // namespace velmora
