#pragma once

#include <QCoroTask>
#include <QObject>
#include <QSizeF>

class QQuickWindow;

namespace velmora {

// The main window, owned by the host for the life of the process.
class WindowManager : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual QCoro::Task<> ensureInitialized() = 0;
    // Completes when the window can be shown.
    [[nodiscard]] virtual QCoro::Task<> waitUntilReadyToShow() = 0;
    [[nodiscard]] virtual bool isFullScreen() const = 0;
    virtual void setFullScreen(bool on) = 0;
    [[nodiscard]] virtual bool isMaximized() const = 0;
    virtual void unmaximize() = 0;
    [[nodiscard]] virtual bool isMinimized() const = 0;
    virtual void restore() = 0;
    virtual void setSize(QSizeF size) = 0;
    virtual void setMinimumSize(QSizeF size, qreal devicePixelRatio) = 0;
    virtual void setTitle(const QString& title) = 0;
    virtual void show() = 0;
    virtual void focus() = 0;
    // The window the user interface is placed in.
    [[nodiscard]] virtual QQuickWindow* quickWindow() const = 0;
};

} // namespace velmora
