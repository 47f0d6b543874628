#pragma once

#include "core/photo/new_photo_data.h"

#include <QCoroTask>
#include <QString>

namespace velmora {

class AppDatabase;

// The store side of the meaning editor. Failures are AddMeaningSaveErrors.
class AddMeaningRepository {
public:
    virtual ~AddMeaningRepository() = default;
    // The first words (or just a mood) for a photo that may have no row yet;
    // the photo stops being passed in the same transaction.
    [[nodiscard]] virtual QCoro::Task<> saveNewMemory(QString body, QString mood, NewPhotoData photo) = 0;
    // A further meaning for a stored photo; answers its id.
    [[nodiscard]] virtual QCoro::Task<qint64> addMeaningToExisting(QString body, QString mood, qint64 photoId) = 0;
    // The mood of the photo's latest reaction, or "".
    [[nodiscard]] virtual QCoro::Task<QString> findCurrentReactionMood(qint64 photoId) = 0;
};

class AddMeaningRepositoryImpl final : public AddMeaningRepository {
public:
    explicit AddMeaningRepositoryImpl(AppDatabase& db)
        : m_db(db)
    {
    }
    [[nodiscard]] QCoro::Task<> saveNewMemory(QString body, QString mood, NewPhotoData photo) override;
    [[nodiscard]] QCoro::Task<qint64> addMeaningToExisting(QString body, QString mood, qint64 photoId) override;
    [[nodiscard]] QCoro::Task<QString> findCurrentReactionMood(qint64 photoId) override;

private:
    AppDatabase& m_db;
};

} // namespace velmora
