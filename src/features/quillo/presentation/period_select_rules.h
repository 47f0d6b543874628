#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace velmora {

class PhotoLibraryService;

// The small rules of the year and month screens.
class PeriodSelectRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // Bound to the photo library of the engine's app services.
    static PeriodSelectRules* create(QQmlEngine* engine, QJSEngine*);

    // The photo privacy settings, for the permission view.
    Q_INVOKABLE void openPhotoSettings();

    // Thin lines of a year's book spine: 0 for an empty year, else 3 to 14 growing with √(total / 1000).
    Q_INVOKABLE static int spineLineCount(int total);
    // The years strictly between the oldest and the newest listed year that are not listed, ascending.
    [[nodiscard]] static QList<int> missingYears(const QList<int>& listedYears);
    // The note under the year list; empty when no year is missing or fewer than two are listed.
    Q_INVOKABLE static QString missingYearsNote(const QList<int>& listedYears);
    // "N枚", or "綴り終えました" at 0.
    Q_INVOKABLE static QString remainingLabel(int remaining);
    // The ":year" route parameter as a year; 0 when it is not a valid one.
    Q_INVOKABLE static int yearFromRoute(const QString& yearText);
    // The session path over one month; empty for an invalid month.
    Q_INVOKABLE static QString monthSessionPath(int year, int month);
    // Top and bottom colour of a month's spine; any integer is taken modulo 12.
    Q_INVOKABLE static QColor monthTopColor(int month);
    Q_INVOKABLE static QColor monthBottomColor(int month);

private:
    PhotoLibraryService* m_library = nullptr;
};

} // namespace velmora
