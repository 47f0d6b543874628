#include "core/relink/relink_outcome.h"

#include "core/maintenance/local_photo_sweep.h"

namespace velmora {

std::optional<RelinkOutcome> prepareRelinkFromPhotos(const QList<LostPhoto>& photos, const QString& folder,
    const PhotoFactsReader& readFacts, const std::atomic<bool>& cancelled)
{
    using Kind = RelinkOutcome::Kind;
    const LocalPhotoSweepResult sweep = sweepMissingLocalPhotos(photos);
    if (!sweep.allMissing && sweep.lostPhotos.isEmpty())
        return RelinkOutcome{Kind::NothingLost, {}, {}};
    if (cancelled.load())
        return std::nullopt;
    const RelinkScanResult scan = scanFolderForRelink(folder, readFacts, cancelled);
    if (cancelled.load())
        return std::nullopt;

    if (sweep.allMissing) {
        // The drive may be offline rather than moved: only the same place
        // below the new folder is trusted, never a guess by time.
        QList<LostPhoto> withPath;
        for (const LostPhoto& photo : photos) {
            if (!photo.localPath.isEmpty())
                withPath.append(photo);
        }
        RelinkPlan certainOnly;
        for (const RelinkMatch& match : buildRelinkPlan(folder, scan.files, withPath).matches) {
            if (match.confidence == RelinkConfidence::certain)
                certainOnly.matches.append(match);
        }
        if (certainOnly.matches.isEmpty())
            return RelinkOutcome{Kind::DriveOffline, {}, scan.report};
        return RelinkOutcome{Kind::PlanReady, certainOnly, scan.report};
    }
    if (!scan.foundAnyImage)
        return RelinkOutcome{Kind::FolderHasNoImages, {}, scan.report};
    return RelinkOutcome{
        Kind::PlanReady, buildRelinkPlan(folder, scan.files, sweep.lostPhotos, sweep.occupiedPaths), scan.report};
}

} // namespace velmora
