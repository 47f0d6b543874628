/*
 * Makes photo values for QML: both source builders end in AppPhotoSource::of, and the record
 * localFile fills can be handed on to sourceOf.
 */
#include "core/presentation/photo_values.h"

#include <QFileInfo>

namespace velmora {

AppPhotoSource PhotoValues::source(
    const QString& assetId, const QString& localPath, int width, int height, int rotation) const
{
    return AppPhotoSource::of(assetId, localPath, width, height, rotation);
}

AppPhotoSource PhotoValues::sourceOf(const NewPhotoData& photo) const
{
    // No turn is read from the new photo; its rotation is passed as 0.
    return AppPhotoSource::of(photo.assetIdText(), photo.localPathText(), photo.width, photo.height, 0);
}

NewPhotoData PhotoValues::localFile(const QString& path, int width, int height) const
{
    NewPhotoData photo;
    photo.localPath = path;
    photo.title = QFileInfo(path).fileName();
    photo.width = width;
    photo.height = height;
    return photo;
}

} // namespace velmora
