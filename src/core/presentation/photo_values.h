#pragma once

#include "core/photo/new_photo_data.h"
#include "core/presentation/app_photo_source.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Makes photo values in QML, where a value type cannot be built from an
// object literal.
class PhotoValues : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Empty texts and sizes of 0 count as none; rotation in clockwise degrees.
    Q_INVOKABLE velmora::AppPhotoSource source(
        const QString& assetId, const QString& localPath, int width = 0, int height = 0, int rotation = 0) const;
    // Where a new photo is drawn from.
    Q_INVOKABLE velmora::AppPhotoSource sourceOf(const velmora::NewPhotoData& photo) const;
    // A file with no library identifier, titled by its file name.
    Q_INVOKABLE velmora::NewPhotoData localFile(const QString& path, int width, int height) const;
};

} // namespace velmora
