#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace velmora {

// Every location string with a variable part is built here, never by
// concatenation in a screen, so the route table and its users cannot drift apart.
[[nodiscard]] QString memoryDetailLocation(qint64 photoId, std::optional<qint64> bookId = std::nullopt);
[[nodiscard]] QString moodBookDetailLocation(qint64 photoId, const QString& moodKey);
[[nodiscard]] QString periodYearLocation(int year);
// The writing session over a folder chosen by the user (the folder travels as the extra value).
[[nodiscard]] QString folderSessionLocation();

// The builders above, for QML.
class Locations : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // bookId <= 0 means no book.
    Q_INVOKABLE static QString memoryDetail(qint64 photoId, qint64 bookId = 0);
    Q_INVOKABLE static QString moodBookDetail(qint64 photoId, const QString& moodKey);
    Q_INVOKABLE static QString periodYear(int year);
    Q_INVOKABLE static QString folderSession();
};

} // namespace velmora
