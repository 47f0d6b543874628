#pragma once

#include "core/database/live_query.h"
#include "core/models/memory_item.h"

#include <QCoroTask>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

namespace velmora {

class AppDatabase;

// Reads of memories (photos with their meanings) and the reset of sync records.
// Lists are ordered by photo created_at, then id, newest first; meanings oldest first.
class MemoryDao {
public:
    explicit MemoryDao(AppDatabase& db)
        : m_db(db)
    {
    }

    // Every photo with at least one meaning (reactions count).
    [[nodiscard]] std::unique_ptr<LiveQuery<QList<MemoryItem>>> watchMemories();
    // Placed by taken_at, or created_at without one, in local time.
    [[nodiscard]] std::unique_ptr<LiveQuery<QList<MemoryItem>>> watchMemoriesByMonth(int year, int month);
    // The photo with all its meanings (maybe none); nothing for an unknown id.
    [[nodiscard]] std::unique_ptr<LiveQuery<std::optional<MemoryItem>>> watchMemory(qint64 photoId);
    [[nodiscard]] std::unique_ptr<LiveQuery<std::optional<LatestMemoryPreview>>> watchLatestMemoryPreview();
    // Every photo, with or without meanings, as raw rows.
    [[nodiscard]] QCoro::Task<QList<PhotoWithAllMeanings>> fetchAllMemories();
    // The same photos in the same order, one at a time, inside a job: for
    // writing a whole store out without holding it.
    static void forEachOfAllMemories(SqlConnection& c, const std::function<void(const PhotoWithAllMeanings&)>& visit);
    [[nodiscard]] QCoro::Task<> resetAllSyncRecords();

private:
    AppDatabase& m_db;
};

} // namespace velmora
