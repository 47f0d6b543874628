#pragma once

#include "core/models/relink_records.h"
#include "core/relink/relink_scan.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmora {

struct RelinkPlan {
    QList<RelinkMatch> matches; // in lost-photo order
    QList<LostPhoto> unmatched;
    bool operator==(const RelinkPlan&) const = default;
};

// A path's pieces between "/" and "\", empty ones dropped.
[[nodiscard]] QStringList relinkPathSegments(const QString& path);

// Matches each lost photo to a found file below folder: certain when the end
// of its old path (two segments or more) lies below folder with the same
// size, else probable when exactly one file has its time to the second and
// its size. A file is given to one photo at most, and never to one of
// occupiedPaths. Lookups go through indexes, so this stays linear.
[[nodiscard]] RelinkPlan buildRelinkPlan(const QString& folder, const QList<FoundFile>& files,
    const QList<LostPhoto>& lost, const QSet<QString>& occupiedPaths = {});

} // namespace velmora
