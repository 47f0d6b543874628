#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace velmora {

struct MemoryPhoto;

// Where a stored or new photo comes from.
struct AppPhotoSource {
    std::optional<QString> assetId;
    std::optional<QString> localPath;
    std::optional<int> width;
    std::optional<int> height;
    int rotation = 0; // clockwise degrees: 0, 90, 180 or 270

    // width / height, inverted for a quarter turn; nothing without a usable size.
    [[nodiscard]] std::optional<qreal> aspectRatio() const;
    [[nodiscard]] bool transposesSize() const { return (rotation / 90) % 2 != 0; }
    [[nodiscard]] bool hasAnySource() const;

    // The file to show, or nothing. The photo library has no desktop source,
    // so only an existing local file counts.
    [[nodiscard]] std::optional<QString> resolveFullFile() const;
};

// The one place that turns a file into what an Image loads.
[[nodiscard]] QUrl photoImageUrl(const QString& path);

} // namespace velmora
