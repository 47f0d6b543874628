#pragma once

#include "core/photo/photo_relinker.h"
#include "core/relink/relink_outcome.h"

#include <QCoroTask>
#include <optional>

namespace velmora {

class AppDatabase;
class RelinkPreparationTask;

// Finds moved photos again and re-points their stored paths.
class PhotoRelinkService : public PhotoRelinker {
    Q_OBJECT
public:
    // readFacts defaults to reading the files themselves.
    explicit PhotoRelinkService(AppDatabase& database, PhotoFactsReader readFacts = {}, QObject* parent = nullptr);

    // Plans the relink of every lost photo and passed photo against folder inside the task's
    // worker. Nothing when the task was cancelled before or during the work.
    [[nodiscard]] QCoro::Task<std::optional<RelinkOutcome>> prepare(QString folder, RelinkPreparationTask* task);
    // One transaction for photos and passed photos; matches whose new path
    // another photo holds are skipped.
    [[nodiscard]] QCoro::Task<RelinkApplyResult> apply(QList<RelinkMatch> matches);
    [[nodiscard]] QCoro::Task<RelinkOneOutcome> relinkOne(QString oldPath, QString newPath, qint64 photoId) override;

private:
    AppDatabase& m_database;
    PhotoFactsReader m_readFacts;
};

} // namespace velmora
