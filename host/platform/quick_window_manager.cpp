/*
 * Carries out window requests on one QQuickWindow held through a QPointer. Once that window is
 * destroyed the queries answer false and the commands do nothing. No state is kept beside the
 * window: its visibility is read on each query.
 */
#include "platform/quick_window_manager.h"

namespace velmora {

QuickWindowManager::QuickWindowManager(QQuickWindow* window, QObject* parent)
    : WindowManager(parent)
    , m_window(window)
{
}

bool QuickWindowManager::isFullScreen() const
{
    return m_window && m_window->visibility() == QWindow::FullScreen;
}
bool QuickWindowManager::isMaximized() const
{
    return m_window && m_window->visibility() == QWindow::Maximized;
}
bool QuickWindowManager::isMinimized() const
{
    return m_window && m_window->visibility() == QWindow::Minimized;
}

void QuickWindowManager::setFullScreen(bool on)
{
    // showNormal() also clears the maximized state, so a window maximized before full screen comes
    // back at its normal size.
    if (m_window)
        on ? m_window->showFullScreen() : m_window->showNormal();
}

void QuickWindowManager::unmaximize()
{
    if (m_window)
        m_window->showNormal();
}

void QuickWindowManager::restore()
{
    if (m_window)
        m_window->showNormal();
}

void QuickWindowManager::setSize(QSizeF size)
{
    // toSize() rounds to whole pixels: 800.6 x 600.2 becomes 801 x 600.
    if (m_window)
        m_window->resize(size.toSize());
}

void QuickWindowManager::setMinimumSize(QSizeF size, qreal)
{
    // Qt sizes are already logical pixels; the ratio matters only to platforms that want physical ones.
    if (m_window)
        m_window->setMinimumSize(size.toSize());
}

void QuickWindowManager::setTitle(const QString& title)
{
    if (m_window)
        m_window->setTitle(title);
}

void QuickWindowManager::show()
{
    if (m_window)
        m_window->show();
}

void QuickWindowManager::focus()
{
    if (m_window)
        m_window->requestActivate();
}

} // namespace velmora
