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

// Whether a plan may guess by time and size; a drive that may be offline
// gets only certain matches.
enum class RelinkTrust { certainOrProbable, certainOnly };

// Matches each lost photo to a found file below folder.
// - certain: the end of its old path (two segments or more) lies below folder
//   and agrees with it; else a file directly in folder with the old file name
//   that agrees, when no other lost photo of that name agrees with it too.
// - probable (photo rows only, when trusted): exactly one file has its time
//   to the second and its size.
// Agreeing is the same size for a photo row, the same taken-at second (where
// both have one) for a pass record, which has no size; a file directly in
// folder must agree in both. A file is given to one photo at most, and never
// to one of occupiedPaths. Lookups go through indexes, so this stays linear.
[[nodiscard]] RelinkPlan buildRelinkPlan(const QString& folder, const QList<FoundFile>& files,
    const QList<LostPhoto>& lost, const QSet<QString>& occupiedPaths = {},
    RelinkTrust trust = RelinkTrust::certainOrProbable);

} // namespace velmora
