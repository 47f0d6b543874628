#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

namespace velmora {

// How pointing one stored photo at another file ended.
enum class RelinkOneOutcome {
    linked,
    destinationTaken, // another stored photo already uses that file
    sourceMoved, // the stored photo changed meanwhile
    noDestination, // the file cannot be used
};

// Points one stored photo at another file. Provided by the composition root
// when relinking is available; screens report the general failure without it.
class PhotoRelinker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual QCoro::Task<RelinkOneOutcome> relinkOne(QString oldPath, QString newPath, qint64 photoId) = 0;
};

} // namespace velmora
