#pragma once

#include "core/relink/relink_plan.h"

namespace velmora {

// What a folder relink found, ready for the dialog.
struct RelinkOutcome {
    enum class Kind {
        NothingLost, // every stored photo and passed photo file still exists
        DriveOffline, // every photo row's file is missing and the folder gives no certain match
        FolderHasNoImages, // with the report
        PlanReady, // with the plan and the report
    };
    Kind kind = Kind::NothingLost;
    RelinkPlan plan;
    RelinkScanReport report;
    bool operator==(const RelinkOutcome&) const = default;
};

// Sweeps the stored photos and pass records (those with a local path; the
// kind tells them apart), scans folder and plans.
// Blocks: run it on a worker. Nothing when cancelled.
[[nodiscard]] std::optional<RelinkOutcome> prepareRelinkFromPhotos(const QList<LostPhoto>& photos,
    const QString& folder, const PhotoFactsReader& readFacts, const std::atomic<bool>& cancelled);

} // namespace velmora
