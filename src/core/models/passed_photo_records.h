#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace velmora {

// A passed photo as the passed bookshelf reads it.
struct PassedPhotoSnapshot {
    std::optional<QString> assetId;
    std::optional<QString> localPath;
    std::optional<QDateTime> takenAt;
    QDateTime createdAt; // when the pass was first recorded
    bool operator==(const PassedPhotoSnapshot&) const = default;
};

struct PassedPhotoMonthSummary {
    int year = 0;
    int month = 0;
    int count = 0;
    bool operator==(const PassedPhotoMonthSummary&) const = default;
};

} // namespace velmora
