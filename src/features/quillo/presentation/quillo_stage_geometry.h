#pragma once

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Sizes of the writing-session photo stage, so the QML only places things.
class QuilloStageGeometry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Width over height; 4:3 when the size is unknown.
    Q_INVOKABLE static qreal aspectOf(int width, int height);
    // The panel is as wide as it may be for landscape photos, at most 700 for portrait ones.
    Q_INVOKABLE static qreal panelMaxWidth(qreal aspect, qreal available);
    // The photo box inside a panel of at most maxWidth × maxHeight, leaving
    // dateReserve (the date line and its gap) above the photo when it can.
    Q_INVOKABLE static QSizeF photoBox(qreal maxWidth, qreal maxHeight, qreal aspect, qreal dateReserve);
    // Room for the stamp beside (x) and above/below (y) the photo.
    Q_INVOKABLE static QPointF stampRoom(
        qreal windowWidth, qreal photoWidth, qreal panelHeight, qreal photoHeight, qreal dateFontSize);
    // Fill of the progress bar for the photo at index of count.
    Q_INVOKABLE static qreal progress(int index, int count);
};

} // namespace velmora
