#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// One page of the router's stack as QML's routeEntry. The path parameters and
// the query are name-to-text maps whose names each screen chooses; extra is
// whatever the caller handed to push() or go().
struct RouteEntryValue {
    Q_GADGET
    QML_VALUE_TYPE(routeEntry)
    Q_PROPERTY(QString location MEMBER location)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString pattern MEMBER pattern)
    Q_PROPERTY(QString screen MEMBER screen)
    Q_PROPERTY(QString page MEMBER page)
    Q_PROPERTY(QVariantMap params MEMBER params)
    Q_PROPERTY(QVariantMap query MEMBER query)
    Q_PROPERTY(QVariant extra MEMBER extra)
    Q_PROPERTY(double key MEMBER key)
    Q_PROPERTY(bool autoReconcile MEMBER autoReconcile)
    Q_PROPERTY(bool reconcileAfterFirstFrame MEMBER reconcileAfterFirstFrame)

public:
    QString location;
    QString path;
    QString pattern;
    QString screen;
    QString page; // QML file under qrc:/Velmora/
    QVariantMap params;
    QVariantMap query;
    QVariant extra;
    double key = 0; // unique per entry; a number QML reads exactly
    bool autoReconcile = false;
    bool reconcileAfterFirstFrame = false;
    friend bool operator==(const RouteEntryValue&, const RouteEntryValue&) = default;
};

} // namespace velmora
