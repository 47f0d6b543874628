#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora {

class Breakpoints : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr qreal kDesktopMinWidth = 800;
    using QObject::QObject;
    // A window exactly 800 wide is a desktop screen.
    Q_INVOKABLE static bool isDesktopScreen(qreal windowWidth) { return windowWidth >= kDesktopMinWidth; }
};

} // namespace velmora
