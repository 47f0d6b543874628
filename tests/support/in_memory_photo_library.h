#pragma once

#include "core/platform/photo_library_service.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace velmora::testing {

// A photo library held in memory. It honours the creation-date condition
// the app writes ("creationDate >= CAST(s, "NSDate") AND creationDate <
// CAST(e, "NSDate")", seconds since 2001-01-01 UTC; empty matches all),
// ordering by creationDate, listing ranges, hidden assets and album
// listings with a creation-time window. Any other condition throws.
class InMemoryPhotoLibrary : public PhotoLibraryService {
    Q_OBJECT
public:
    struct Asset {
        PhotoAsset facts;
        bool hidden = false;
    };
    struct Album {
        PhotoAlbum album;
        QStringList assetIds;
    };

    using PhotoLibraryService::PhotoLibraryService;

    PhotoPermissionState permission = PhotoPermissionState::Authorized;
    QList<Asset> assets;
    QList<Album> albums;
    int settingsOpened = 0;
    // Every query the library received, for checking what the app asked.
    QList<AssetQuery> assetQueries;
    QList<AlbumQuery> albumQueries;
    QStringList countConditions;

    // Adds an asset (and puts it in every album flagged isAll); answers its id.
    QString addAsset(const QDateTime& created, const QDateTime& modified = {}, int width = 4032, int height = 3024,
        int orientation = 0, bool hidden = false);
    void addAlbum(PhotoAlbum album, QStringList assetIds);

    QCoro::Task<PhotoPermissionState> requestAccess() override;
    QCoro::Task<int> countImageAssets(QString condition) override;
    QCoro::Task<QList<PhotoAsset>> listImageAssets(AssetQuery query) override;
    QCoro::Task<QList<PhotoAlbum>> listAlbums(AlbumQuery query) override;
    QCoro::Task<std::optional<PhotoAsset>> assetById(QString id) override;
    QCoro::Task<> openSettings() override;

    // The assets matching a condition, in insertion order (throws on an unknown condition).
    [[nodiscard]] QList<Asset> matching(const QString& condition) const;
};

} // namespace velmora::testing
