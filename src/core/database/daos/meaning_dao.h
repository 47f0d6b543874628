#pragma once

#include "core/database/live_query.h"
#include "core/database/row_records.h"
#include "core/models/photo_reaction_state.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace velmora {

class AppDatabase;
class SqlConnection;

// The first words for a photo that may not have a row yet.
struct NewMemoryInput {
    std::optional<QString> assetId{};
    QString body{};
    int height = 0;
    std::optional<QString> localPath{};
    QString mood{};
    std::optional<QDateTime> takenAt{};
    std::optional<QString> title{};
    int width = 0;
};

// Meanings (written words, and reactions: a mood with an empty body) and the
// monthly book covers.
class MeaningDao {
public:
    explicit MeaningDao(AppDatabase& db)
        : m_db(db)
    {
    }

    // Finds or creates the photo, consumes its reactions, stores the words.
    [[nodiscard]] QCoro::Task<> saveNewMemory(NewMemoryInput input);
    // Consumes the photo's reactions and appends the words; answers the new id.
    [[nodiscard]] QCoro::Task<qint64> addMeaning(QString body, QString mood, qint64 photoId);
    // Updates the newest reaction, or adds the first one.
    [[nodiscard]] QCoro::Task<> upsertReaction(QString mood, qint64 photoId);
    // Removes the newest reaction; drops the photo row when nothing else keeps it.
    [[nodiscard]] QCoro::Task<> clearReaction(qint64 photoId);
    // The same two inside a job the caller already runs.
    static void upsertReaction(SqlConnection& c, const QString& mood, qint64 photoId);
    static void clearReaction(SqlConnection& c, qint64 photoId);
    [[nodiscard]] QCoro::Task<bool> hasBodyMeaningWithMood(qint64 photoId);
    [[nodiscard]] QCoro::Task<std::optional<QString>> findLatestReactionMood(qint64 photoId);
    // One state per photo matching either list, in id order.
    [[nodiscard]] QCoro::Task<QList<PhotoReactionState>> fetchReactionStatesForKeys(
        QStringList assetIds, QStringList localPaths);
    [[nodiscard]] QCoro::Task<int> countMeanings();
    [[nodiscard]] QCoro::Task<> setMeaningStickyColor(qint64 meaningId, quint32 color);
    // Latest updated_at first.
    [[nodiscard]] std::unique_ptr<LiveQuery<QList<MonthlyBookPreference>>> watchMonthlyCoverPreferences();
    [[nodiscard]] QCoro::Task<> upsertMonthlyCoverPreference(int year, int month, qint64 coverPhotoId);

    // saveNewMemory for use inside a job, so callers can add writes to the
    // same transaction. ArgumentError before any statement without a source.
    static void saveNewMemory(SqlConnection& connection, const NewMemoryInput& input);

    static constexpr const char* kSourceRequiredMessage
        = "assetId か localPath のどちらか一方は必須です（source-less な孤児綴りを作らない）";

private:
    AppDatabase& m_db;
};

} // namespace velmora
