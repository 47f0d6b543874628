#pragma once

#include "core/models/relink_records.h"

#include <QList>
#include <QSet>
#include <QString>

namespace velmora {

struct LocalPhotoSweepResult {
    QList<LostPhoto> lostPhotos; // photos whose file is gone
    QSet<QString> occupiedPaths; // paths whose file exists: a relink must not reuse them
    // At least one photo was missing and none was present (typically a
    // disconnected drive); both collections are then empty.
    bool allMissing = false;
    bool operator==(const LocalPhotoSweepResult&) const = default;
};

// Which stored photo files still exist. Touches only the file system.
[[nodiscard]] LocalPhotoSweepResult sweepMissingLocalPhotos(const QList<LostPhoto>& photos);

} // namespace velmora
