#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace velmora {

struct MemoryPhoto;

// Where a stored or new photo comes from. QML reads it as an
// `appPhotoSource` value (made in QML by PhotoValues.source); a text or size
// that is not there reads as "" or 0.
struct AppPhotoSource {
    Q_GADGET
    QML_VALUE_TYPE(appPhotoSource)
    Q_PROPERTY(QString assetId READ assetIdText)
    Q_PROPERTY(QString localPath READ localPathText)
    Q_PROPERTY(int width READ widthValue)
    Q_PROPERTY(int height READ heightValue)
    Q_PROPERTY(int rotation MEMBER rotation)
    // The shown width / height, or 0 when the size is not known.
    Q_PROPERTY(qreal aspect READ aspectValue)

public:
    std::optional<QString> assetId;
    std::optional<QString> localPath;
    std::optional<int> width;
    std::optional<int> height;
    int rotation = 0; // clockwise degrees: 0, 90, 180 or 270

    // Empty texts and sizes of 0 or less count as none.
    [[nodiscard]] static AppPhotoSource of(
        const QString& assetId, const QString& localPath, int width, int height, int rotation);

    [[nodiscard]] QString assetIdText() const { return assetId.value_or(QString()); }
    [[nodiscard]] QString localPathText() const { return localPath.value_or(QString()); }
    [[nodiscard]] int widthValue() const { return width.value_or(0); }
    [[nodiscard]] int heightValue() const { return height.value_or(0); }
    friend bool operator==(const AppPhotoSource&, const AppPhotoSource&) = default;

    // width / height, inverted for a quarter turn; nothing without a usable size.
    [[nodiscard]] std::optional<qreal> aspectRatio() const;
    [[nodiscard]] qreal aspectValue() const { return aspectRatio().value_or(0); }
    [[nodiscard]] bool transposesSize() const { return (rotation / 90) % 2 != 0; }
    [[nodiscard]] bool hasAnySource() const;

    // The file to show, or nothing. The photo library has no desktop source,
    // so only an existing local file counts.
    [[nodiscard]] std::optional<QString> resolveFullFile() const;
};

// The one place that turns a file into what an Image loads.
[[nodiscard]] QUrl photoImageUrl(const QString& path);
// What to show while that decodes; empty when the file has no quick preview.
[[nodiscard]] QUrl photoPreviewUrl(const QString& path);

} // namespace velmora
