/*
 * Filters the events of the window that holds an item and emits clickedOutside() when a press
 * outside the item's box is released. setItem() also follows the item's windowChanged signal, so
 * watchWindow() moves the filter along with the item. The verdict made at the press waits in
 * m_pressOutside for the release. The filter returns false throughout, so the window still handles
 * each event.
 */
#include "features/add_meaning/presentation/outside_press_watcher.h"

#include <QMouseEvent>
#include <QTouchEvent>
#include <utility>

namespace velmora {

void OutsidePressWatcher::setItem(QQuickItem* item)
{
    if (item == m_item)
        return;
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
    m_item = item;
    if (item)
        connect(item, &QQuickItem::windowChanged, this, &OutsidePressWatcher::watchWindow);
    watchWindow(item ? item->window() : nullptr);
    Q_EMIT itemChanged();
}

void OutsidePressWatcher::watchWindow(QQuickWindow* window)
{
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window)
        window->installEventFilter(this);
}

bool OutsidePressWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    const bool watching = m_active && m_item && m_item->isVisible();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: {
        const auto* pointer = static_cast<QPointerEvent*>(event);
        m_pressOutside = false;
        if (!watching || pointer->points().isEmpty())
            return false;
        // Mapped to the scene because scenePosition() is in scene coordinates; the item's own x
        // and y are relative to its parent.
        const QRectF box = m_item->mapRectToScene(QRectF(0, 0, m_item->width(), m_item->height()));
        m_pressOutside = !box.contains(pointer->points().constFirst().scenePosition());
        return false;
    }
    // Comes before the last release of a double click, which then finds the flag cleared and stays
    // silent.
    case QEvent::MouseButtonDblClick:
        m_pressOutside = false;
        return false;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        // The flag is cleared even when watching has stopped since the press, so it cannot leak
        // into a later release.
        if (std::exchange(m_pressOutside, false) && watching)
            Q_EMIT clickedOutside();
        return false;
    case QEvent::TouchCancel:
        m_pressOutside = false;
        return false;
    default:
        return false;
    }
}

} // namespace velmora
