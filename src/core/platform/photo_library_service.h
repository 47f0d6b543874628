#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <optional>

namespace velmora {

enum class PhotoPermissionState { NotDetermined, Restricted, Denied, Authorized, Limited };

// The operating system's photo library. The desktop has none: its form
// answers an empty library.
class PhotoLibraryService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual QCoro::Task<PhotoPermissionState> requestAccess() = 0;
    // Number of image assets matching the creation-date condition.
    [[nodiscard]] virtual QCoro::Task<int> countImageAssets(QString condition) = 0;
    // Creation date of the oldest image asset.
    [[nodiscard]] virtual QCoro::Task<std::optional<QDateTime>> oldestImageAssetDate() = 0;
    [[nodiscard]] virtual QCoro::Task<> openSettings() = 0;
};

} // namespace velmora
