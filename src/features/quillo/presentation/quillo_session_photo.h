#pragma once

#include "core/photo/new_photo_data.h"
#include "core/presentation/app_photo_source.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

struct UnprocessedPhoto;

// The photo a session shows, as QML reads it (`quilloSessionPhoto`). A
// default value is "no photo": empty key and identity, zero size.
struct QuilloSessionPhoto {
    Q_GADGET
    QML_VALUE_TYPE(quilloSessionPhoto)
    // The photo as the meaning editor takes it.
    Q_PROPERTY(velmora::NewPhotoData photo MEMBER photo)
    Q_PROPERTY(QString key MEMBER key)
    // The key and the place in the session: the same photo met again is another stage.
    Q_PROPERTY(QString identity MEMBER identity)
    // Where it is drawn from.
    Q_PROPERTY(velmora::AppPhotoSource source READ source)
    Q_PROPERTY(QString assetId READ assetId)
    Q_PROPERTY(QString localPath READ localPath)
    Q_PROPERTY(int width READ width)
    Q_PROPERTY(int height READ height)
    // width / height; 4 : 3 without a size.
    Q_PROPERTY(double aspectRatio READ aspectRatio)
    Q_PROPERTY(QDateTime takenAt MEMBER takenAt)
    // "YYYY.MM.DD" of takenAt.
    Q_PROPERTY(QString dateText MEMBER dateText)

public:
    NewPhotoData photo;
    QString key;
    QString identity;
    QDateTime takenAt;
    QString dateText;

    [[nodiscard]] static QuilloSessionPhoto of(const UnprocessedPhoto& photo, int index);

    [[nodiscard]] AppPhotoSource source() const
    {
        return AppPhotoSource::of(photo.assetIdText(), photo.localPathText(), photo.width, photo.height, 0);
    }
    [[nodiscard]] QString assetId() const { return photo.assetIdText(); }
    [[nodiscard]] QString localPath() const { return photo.localPathText(); }
    [[nodiscard]] int width() const { return photo.width; }
    [[nodiscard]] int height() const { return photo.height; }
    [[nodiscard]] double aspectRatio() const;
    friend bool operator==(const QuilloSessionPhoto&, const QuilloSessionPhoto&) = default;
};

} // namespace velmora
