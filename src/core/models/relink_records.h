#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace velmora {

// What a relink re-points: a photo row, or a pass record of a photo that has
// no row (its id is then the passed_photos id).
enum class RelinkKind { photo, passed };

// A stored photo whose file may be gone, as relinking sees it. A pass record
// has no pixel size.
struct LostPhoto {
    qint64 photoId = 0;
    QString localPath;
    std::optional<QDateTime> takenAt;
    std::optional<qint64> width;
    std::optional<qint64> height;
    RelinkKind kind = RelinkKind::photo;
    bool operator==(const LostPhoto&) const = default;
};

// A stored photo's library material. An empty identifier is given as absent.
struct LostAssetPhoto {
    qint64 photoId = 0;
    std::optional<QString> assetId;
    std::optional<QDateTime> takenAt;
    std::optional<qint64> width;
    std::optional<qint64> height;
    bool operator==(const LostAssetPhoto&) const = default;
};

enum class RelinkConfidence { certain, probable };

struct RelinkMatch {
    qint64 photoId = 0;
    QString oldPath;
    QString newPath;
    RelinkConfidence confidence = RelinkConfidence::certain;
    RelinkKind kind = RelinkKind::photo;
    bool operator==(const RelinkMatch&) const = default;
};

struct RelinkApplyResult {
    int applied = 0;
    // Matches whose new path already belongs to another photo.
    QList<RelinkMatch> skipped;
    int appliedPassed = 0; // how many of applied were pass records
    bool operator==(const RelinkApplyResult&) const = default;
};

enum class RelinkWriteResult { linked, sourceMoved, destinationTaken, noDestination };

} // namespace velmora
