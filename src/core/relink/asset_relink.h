#pragma once

#include "core/models/relink_records.h"
#include "core/platform/photo_library_service.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>

namespace velmora {

class AppDatabase;

// A library image that could be a lost photo, its size as shown upright.
struct AssetCandidate {
    QString assetId;
    QDateTime takenAt;
    int width = 0;
    int height = 0;
    bool operator==(const AssetCandidate&) const = default;
};

struct AssetRelinkOption {
    LostAssetPhoto photo;
    QList<AssetCandidate> candidates; // best first
    bool operator==(const AssetRelinkOption&) const = default;
};

struct AssetRelinkPlan {
    QList<AssetRelinkOption> options; // in lost-photo order
    bool operator==(const AssetRelinkPlan&) const = default;
};

// Pages of 500 assets, at most 200 of them, each image once; stops at a
// short page. load(page, pageSize) answers one page.
using AssetPageLoader = std::function<QCoro::Task<QList<PhotoAsset>>(int page, int pageSize)>;
[[nodiscard]] QCoro::Task<QList<AssetCandidate>> collectRelinkCandidates(AssetPageLoader load);

// For each lost photo the images taken within 2 s of it with its size,
// nearest first, never one another photo already holds.
[[nodiscard]] AssetRelinkPlan buildAssetRelinkPlan(
    const QList<AssetCandidate>& candidates, const QList<LostAssetPhoto>& lost, const QSet<QString>& occupied);

struct AssetRelinkOutcome {
    enum class Kind { NeedsFullAccess, NothingLost, NoClue, LibraryUnavailable, PlanReady };
    Kind kind = Kind::NothingLost;
    AssetRelinkPlan plan;
    bool operator==(const AssetRelinkOutcome&) const = default;
};

// Finds a photo's image again in the device photo library.
class AssetRelinkService : public QObject {
    Q_OBJECT
public:
    AssetRelinkService(AppDatabase& database, PhotoLibraryService* library, QObject* parent = nullptr);

    [[nodiscard]] QCoro::Task<AssetRelinkOutcome> prepareOne(qint64 photoId);
    // currentAssetId: what the caller saw; a change meanwhile is sourceMoved.
    [[nodiscard]] QCoro::Task<RelinkWriteResult> apply(
        qint64 photoId, QString newAssetId, std::optional<QString> currentAssetId);

private:
    AppDatabase& m_database;
    QPointer<PhotoLibraryService> m_library;
};

} // namespace velmora
