#pragma once

#include "core/presentation/app_photo_source.h"
#include "features/home/presentation/home_texts.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The latest memory as the home screen shows it, as QML's homePreview. The
// default value (no preview) has an empty source and the 4:3 fallback ratio.
struct HomePreviewValue {
    Q_GADGET
    QML_VALUE_TYPE(homePreview)
    // A number to QML, as every id there (exact below 2^53).
    Q_PROPERTY(double photoId READ photoIdNumber)
    Q_PROPERTY(velmora::AppPhotoSource source MEMBER source)
    Q_PROPERTY(qreal aspectRatio MEMBER aspectRatio)
    Q_PROPERTY(QString moodKey MEMBER moodKey)
    Q_PROPERTY(bool hasMood MEMBER hasMood)
    Q_PROPERTY(QString dateText MEMBER dateText)
    Q_PROPERTY(QString body MEMBER body)
    // What assistive technology says for the preview: its heading and date.
    Q_PROPERTY(QString accessibleName READ accessibleName)

public:
    qint64 photoId = 0;
    [[nodiscard]] double photoIdNumber() const { return double(photoId); }
    AppPhotoSource source;
    qreal aspectRatio = 4.0 / 3.0; // shown width / height
    QString moodKey; // as stored; "" for none
    bool hasMood = false; // one of the ten moods
    QString dateText; // of the meaning, "2024年03月05日"
    QString body;
    [[nodiscard]] QString accessibleName() const { return HomeTexts::recentMemory() + QLatin1Char(' ') + dateText; }
    friend bool operator==(const HomePreviewValue&, const HomePreviewValue&) = default;
};

} // namespace velmora
