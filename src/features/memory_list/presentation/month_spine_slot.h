#pragma once

#include "core/presentation/app_photo_source.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// One month's place on a year's shelf, as QML's monthSpineSlot: its book's
// figures when the month holds memories, otherwise only the month.
class MonthSpineSlot {
    Q_GADGET
    QML_VALUE_TYPE(monthSpineSlot)
    Q_PROPERTY(int month MEMBER month)
    Q_PROPERTY(bool filled MEMBER filled)
    Q_PROPERTY(int memoryCount MEMBER memoryCount)
    Q_PROPERTY(int averageLength MEMBER averageLength)
    Q_PROPERTY(int moodCount MEMBER moodCount)
    Q_PROPERTY(velmora::AppPhotoSource coverSource MEMBER coverSource)
    Q_PROPERTY(QString location MEMBER location)
public:
    int month = 0;
    bool filled = false;
    int memoryCount = 0;
    int averageLength = 0;
    int moodCount = 0;
    AppPhotoSource coverSource;
    QString location;

    bool operator==(const MonthSpineSlot&) const = default;
};

} // namespace velmora
