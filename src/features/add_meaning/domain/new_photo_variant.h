#pragma once

#include "core/photo/new_photo_data.h"

#include <QVariantMap>

namespace velmora {

// A new photo as the editor's QML callers pass it:
// {assetId, localPath, takenAt, title, width, height}; null or missing texts are none.
[[nodiscard]] QVariantMap newPhotoToVariantMap(const NewPhotoData& photo);
[[nodiscard]] NewPhotoData newPhotoFromVariantMap(const QVariantMap& map);

} // namespace velmora
