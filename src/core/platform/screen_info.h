#pragma once

#include <QObject>
#include <QSizeF>

namespace velmora {

class ScreenInfo : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual qreal devicePixelRatio() const = 0;
    [[nodiscard]] virtual QSizeF availableSize() const = 0;
    // The system's text size preference as a factor (1.0 = normal).
    [[nodiscard]] virtual qreal textScaleFactor() const = 0;
};

} // namespace velmora
