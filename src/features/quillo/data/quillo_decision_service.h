#pragma once

#include "features/quillo/data/quillo_decision_store.h"

namespace velmora {

class AppDatabase;

// Stores the decisions of a writing session (reactions and passes) and reads
// back what earlier sessions decided. Written words are saved by the meaning
// editor; this only learns their outcome.
class QuilloDecisionService final : public QuilloDecisionStore {
public:
    explicit QuilloDecisionService(AppDatabase& db)
        : m_db(db)
    {
    }

    [[nodiscard]] QCoro::Task<QuilloDecisionKeys> fetchDecisionKeys(QList<UnprocessedPhoto> photos) override;
    [[nodiscard]] QCoro::Task<QuilloMoodState> fetchMoodState(UnprocessedPhoto photo) override;
    [[nodiscard]] QCoro::Task<> applyReaction(QString moodKey, UnprocessedPhoto photo, bool wasPassed) override;
    [[nodiscard]] QCoro::Task<> removeReaction(
        UnprocessedPhoto photo, std::optional<PhotoSourceKey> passKey, std::optional<QDateTime> takenAt) override;
    [[nodiscard]] QCoro::Task<> passPhoto(PhotoSourceKey key, QDateTime takenAt) override;
    [[nodiscard]] QCoro::Task<> markPeriodCompleted(int year, int month) override;
    [[nodiscard]] QCoro::Task<QSet<QString>> fetchRegisteredLocalPaths() override;
    [[nodiscard]] QCoro::Task<QSet<QString>> fetchPassedLocalPaths() override;

private:
    AppDatabase& m_db;
};

} // namespace velmora
