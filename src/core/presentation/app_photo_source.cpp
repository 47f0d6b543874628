/*
 * Brings the description of a photo into one form, works out its shown aspect ratio, and turns an
 * existing local file into the URLs an image view loads.
 */
#include "core/presentation/app_photo_source.h"

#include "core/photo/photo_image_provider.h"

#include <QFileInfo>

namespace velmora {

AppPhotoSource AppPhotoSource::of(const QString& assetId, const QString& localPath, int width, int height, int rotation)
{
    AppPhotoSource source;
    source.assetId = assetId.isEmpty() ? std::nullopt : std::optional<QString>(assetId);
    source.localPath = localPath.isEmpty() ? std::nullopt : std::optional<QString>(localPath);
    source.width = width > 0 ? std::optional<int>(width) : std::nullopt;
    source.height = height > 0 ? std::optional<int>(height) : std::nullopt;
    source.rotation = rotation;
    return source;
}

std::optional<qreal> AppPhotoSource::aspectRatio() const
{
    if (!width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    const qreal r = qreal(*width) / qreal(*height);
    // 4000 × 3000 turned by 90 degrees is shown upright: 1.333 becomes 0.75.
    return transposesSize() ? 1 / r : r;
}

bool AppPhotoSource::hasAnySource() const
{
    // The fields are public and can hold an empty text that did not pass through of(), so
    // emptiness is tested again.
    return (assetId && !assetId->isEmpty()) || (localPath && !localPath->isEmpty());
}

std::optional<QString> AppPhotoSource::resolveFullFile() const
{
    if (!localPath || localPath->isEmpty())
        return std::nullopt;
    const QFileInfo info(*localPath);
    // A folder or a deleted file counts as nothing. The asset id is not consulted, so a source
    // with only an id resolves to nothing.
    if (!info.exists() || !info.isFile())
        return std::nullopt;
    return *localPath;
}

QUrl photoImageUrl(const QString& path)
{
    return PhotoImageProvider::urlFor(path);
}

QUrl photoPreviewUrl(const QString& path)
{
    return PhotoImageProvider::hasQuickPreview(path) ? PhotoImageProvider::previewUrlFor(path) : QUrl();
}

} // namespace velmora
