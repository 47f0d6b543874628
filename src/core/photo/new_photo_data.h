#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace velmora {

// A photo a source found, before it has a row in the store.
struct NewPhotoData {
    std::optional<QString> assetId;
    std::optional<QString> localPath;
    QDateTime takenAt;
    std::optional<QString> title;
    // Upright size; 0 when unreadable (stored as no value).
    int width = 0;
    int height = 0;
    friend bool operator==(const NewPhotoData&, const NewPhotoData&) = default;
};

} // namespace velmora
