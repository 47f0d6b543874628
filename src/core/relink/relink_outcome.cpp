#include "core/relink/relink_outcome.h"

#include "core/maintenance/local_photo_sweep.h"

namespace velmora {

namespace {

QList<LostPhoto> withPath(const QList<LostPhoto>& photos)
{
    QList<LostPhoto> kept;
    for (const LostPhoto& photo : photos) {
        if (!photo.localPath.isEmpty())
            kept.append(photo);
    }
    return kept;
}

} // namespace

std::optional<RelinkOutcome> prepareRelinkFromPhotos(const QList<LostPhoto>& photos, const QString& folder,
    const PhotoFactsReader& readFacts, const std::atomic<bool>& cancelled)
{
    using Kind = RelinkOutcome::Kind;
    QList<LostPhoto> rows;
    QList<LostPhoto> passed;
    for (const LostPhoto& photo : photos)
        (photo.kind == RelinkKind::passed ? passed : rows).append(photo);
    // Only photo rows tell whether the drive may be offline: pass records
    // are matched for certain or not at all.
    const LocalPhotoSweepResult sweep = sweepMissingLocalPhotos(rows);
    const LocalPhotoSweepResult passedSweep = sweepMissingLocalPhotos(passed);
    const QList<LostPhoto> passedLost = passedSweep.allMissing ? withPath(passed) : passedSweep.lostPhotos;
    if (!sweep.allMissing && sweep.lostPhotos.isEmpty() && passedLost.isEmpty())
        return RelinkOutcome{Kind::NothingLost, {}, {}};
    if (cancelled.load())
        return std::nullopt;
    const RelinkScanResult scan = scanFolderForRelink(folder, readFacts, cancelled);
    if (cancelled.load())
        return std::nullopt;

    if (sweep.allMissing) {
        // The drive may be offline rather than moved: only the same place
        // below the new folder is trusted, never a guess by time.
        RelinkPlan certainOnly
            = buildRelinkPlan(folder, scan.files, withPath(rows) + passedLost, {}, RelinkTrust::certainOnly);
        if (certainOnly.matches.isEmpty())
            return RelinkOutcome{Kind::DriveOffline, {}, scan.report};
        certainOnly.unmatched.clear();
        return RelinkOutcome{Kind::PlanReady, certainOnly, scan.report};
    }
    if (!scan.foundAnyImage)
        return RelinkOutcome{Kind::FolderHasNoImages, {}, scan.report};
    return RelinkOutcome{Kind::PlanReady,
        buildRelinkPlan(folder, scan.files, sweep.lostPhotos + passedLost, sweep.occupiedPaths), scan.report};
}

} // namespace velmora
