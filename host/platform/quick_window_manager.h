/*
 * Adapts one QQuickWindow, which it watches but does not own, to the WindowManager interface.
 */
#pragma once

#include "core/platform/window_manager.h"

#include <QPointer>
#include <QQuickWindow>

namespace velmora {

// Window management over the host's main window.
class QuickWindowManager : public WindowManager {
    Q_OBJECT
public:
    explicit QuickWindowManager(QQuickWindow* window, QObject* parent = nullptr);
    // Nothing is awaited here or in waitUntilReadyToShow(): both tasks finish without suspending,
    // so a caller awaiting them continues at once.
    QCoro::Task<> ensureInitialized() override { co_return; }
    QCoro::Task<> waitUntilReadyToShow() override { co_return; }
    bool isFullScreen() const override;
    void setFullScreen(bool on) override;
    bool isMaximized() const override;
    void unmaximize() override;
    bool isMinimized() const override;
    void restore() override;
    void setSize(QSizeF size) override;
    void setMinimumSize(QSizeF size, qreal devicePixelRatio) override;
    void setTitle(const QString& title) override;
    void show() override;
    void focus() override;
    QQuickWindow* quickWindow() const override { return m_window; }

private:
    // Turns null by itself when the window is destroyed; quickWindow() can therefore return null.
    QPointer<QQuickWindow> m_window;
};

} // namespace velmora
