#pragma once

#include "core/platform/photo_library_service.h"

namespace velmora {

// There is no system photo library on the Linux desktop: access is granted
// to a library that holds nothing.
class DesktopPhotoLibrary : public PhotoLibraryService {
    Q_OBJECT
public:
    using PhotoLibraryService::PhotoLibraryService;
    QCoro::Task<PhotoPermissionState> requestAccess() override { co_return PhotoPermissionState::Authorized; }
    QCoro::Task<int> countImageAssets(QString) override { co_return 0; }
    QCoro::Task<QList<PhotoAsset>> listImageAssets(AssetQuery) override { co_return {}; }
    QCoro::Task<QList<PhotoAlbum>> listAlbums(AlbumQuery) override { co_return {}; }
    QCoro::Task<std::optional<PhotoAsset>> assetById(QString) override { co_return std::nullopt; }
    QCoro::Task<> openSettings() override { co_return; }
};

} // namespace velmora
