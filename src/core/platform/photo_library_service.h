#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <optional>

namespace velmora {

enum class PhotoPermissionState { NotDetermined, Restricted, Denied, Authorized, Limited };

// One image in the library, with the facts the app relies on.
struct PhotoAsset {
    QString id;
    QDateTime createDateTime;
    QDateTime modifiedDateTime;
    int width = 0;
    int height = 0;
    // Clockwise degrees the asset is shown turned by.
    int orientation = 0;
    friend bool operator==(const PhotoAsset&, const PhotoAsset&) = default;
};

// Subtypes the app tells apart; the library may report others.
enum class PhotoAlbumSubtype { Other = 0, Regular = 2, SmartAlbumUserLibrary = 209 };

struct PhotoAlbum {
    QString id;
    QString name;
    PhotoAlbumSubtype subtype = PhotoAlbumSubtype::Other;
    int subtypeValue = 0;
    bool isAll = false;
    friend bool operator==(const PhotoAlbum&, const PhotoAlbum&) = default;
};

// Half-open creation-time window [min, max).
struct CreationTimeWindow {
    QDateTime min;
    QDateTime max;
    friend bool operator==(const CreationTimeWindow&, const CreationTimeWindow&) = default;
};

// A listing of image assets. The condition is in the library's predicate
// language over creationDate; empty matches every asset.
struct AssetQuery {
    QString condition;
    QString orderBy; // "" keeps the library's order
    bool ascending = true;
    bool withTitles = true;
    bool withPathModified = true;
    bool includeHidden = true;
    int start = 0;
    int end = 0; // exclusive
};

struct AlbumQuery {
    bool onlyAll = false;
    std::optional<CreationTimeWindow> createTime;
};

// The operating system's photo library (images only). The desktop has
// none: its form answers an empty library.
class PhotoLibraryService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual QCoro::Task<PhotoPermissionState> requestAccess() = 0;
    // Number of image assets matching the condition; 0 when nothing matches.
    [[nodiscard]] virtual QCoro::Task<int> countImageAssets(QString condition) = 0;
    [[nodiscard]] virtual QCoro::Task<QList<PhotoAsset>> listImageAssets(AssetQuery query) = 0;
    // Albums holding at least one matching image.
    [[nodiscard]] virtual QCoro::Task<QList<PhotoAlbum>> listAlbums(AlbumQuery query) = 0;
    [[nodiscard]] virtual QCoro::Task<std::optional<PhotoAsset>> assetById(QString id) = 0;
    [[nodiscard]] virtual QCoro::Task<> openSettings() = 0;
};

} // namespace velmora
