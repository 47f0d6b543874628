#pragma once

#include "core/models/memory_item.h"
#include "core/presentation/app_photo_source.h"

namespace velmora {

// What a cover shows, as QML's appPhotoSource.
[[nodiscard]] inline AppPhotoSource bookCoverSource(const MemoryPhoto& photo)
{
    return AppPhotoSource::of(photo.assetId.value_or(QString()), photo.localPath.value_or(QString()),
        int(photo.width.value_or(0)), int(photo.height.value_or(0)), int(photo.rotation));
}

} // namespace velmora
