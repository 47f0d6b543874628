#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace velmora {

// A photo a source found, before it has a row in the store. QML reads it as
// a `newPhotoData` value; a text that is not there reads as "".
struct NewPhotoData {
    Q_GADGET
    QML_VALUE_TYPE(newPhotoData)
    Q_PROPERTY(QString assetId READ assetIdText CONSTANT)
    Q_PROPERTY(QString localPath READ localPathText CONSTANT)
    Q_PROPERTY(QDateTime takenAt MEMBER takenAt)
    Q_PROPERTY(QString title READ titleText CONSTANT)
    Q_PROPERTY(int width MEMBER width)
    Q_PROPERTY(int height MEMBER height)

public:
    std::optional<QString> assetId;
    std::optional<QString> localPath;
    QDateTime takenAt;
    std::optional<QString> title;
    // Upright size; 0 when unreadable (stored as no value).
    int width = 0;
    int height = 0;

    [[nodiscard]] QString assetIdText() const { return assetId.value_or(QString()); }
    [[nodiscard]] QString localPathText() const { return localPath.value_or(QString()); }
    [[nodiscard]] QString titleText() const { return title.value_or(QString()); }
    friend bool operator==(const NewPhotoData&, const NewPhotoData&) = default;
};

} // namespace velmora

// A growing list moves these by memcpy: no member points into its owner.
// (A scan of 100,000 photos otherwise moved them one by one on the window's
// thread each time the list doubled.)
Q_DECLARE_TYPEINFO(velmora::NewPhotoData, Q_RELOCATABLE_TYPE);
