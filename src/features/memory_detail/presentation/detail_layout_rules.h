/*
 * Offers the page layouts' sizes and colours to QML as one singleton. Its methods are static and
 * keep no state, so C++ can call them without the instance, and the result depends on the
 * arguments and on fixed values. The two properties are CONSTANT: a binding reads them without
 * waiting for a change signal.
 */
#pragma once

#include "features/memory_detail/presentation/detail_page_value.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The page layouts' geometry for QML.
class DetailLayoutRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<QColor> stickyPalette READ stickyPalette CONSTANT)
    Q_PROPERTY(int indicatorDots READ indicatorDots CONSTANT)
public:
    using QObject::QObject;

    // The seven sticky colours, in palette order.
    [[nodiscard]] static QList<QColor> stickyPalette();
    [[nodiscard]] static int indicatorDots();

    // A QML binding that calls one of these runs again when a property used in its arguments
    // changes; the methods themselves announce nothing.
    Q_INVOKABLE static qreal letterLineSpacing(qreal size, qreal textScale);
    Q_INVOKABLE static qreal narrowLetterTextOffset(qreal photoHeight, qreal spacing);
    Q_INVOKABLE static qreal narrowLetterPhotoHeight(qreal availableWidth, qreal aspect);
    Q_INVOKABLE static qreal narrowAlbumPhotoBlockHeight(
        qreal screenWidth, qreal screenHeight, qreal topSafeArea, qreal aspect);
    // QML receives a QSizeF as a size value, with width and height to read.
    Q_INVOKABLE static QSizeF narrowAlbumPrintSize(qreal availableWidth, qreal availableHeight, qreal aspect);
    Q_INVOKABLE static qreal flatStickyCardWidth(const QString& text, qreal availableWidth);
    Q_INVOKABLE static int pageIndicatorWindowStart(int index, int count);
    Q_INVOKABLE static QSizeF fitAspect(qreal aspect, qreal width, qreal height);
    Q_INVOKABLE static qreal letterHeroStampSize(qreal width, qreal height, qreal spacing);
    // In degrees, as QML turns items: 0 when the turn would sway the edges too far.
    Q_INVOKABLE static qreal tiltDegrees(qreal degrees, qreal allowedShift, qreal height);
};

} // namespace velmora
