#include "features/add_meaning/presentation/outside_press_watcher.h"

#include <QMouseEvent>
#include <QTouchEvent>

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
    if (watched != m_window || !m_active || !m_item || !m_item->isVisible())
        return false;
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::TouchBegin)
        return false;
    const auto* pointer = static_cast<QPointerEvent*>(event);
    if (pointer->points().isEmpty())
        return false;
    const QRectF box = m_item->mapRectToScene(QRectF(0, 0, m_item->width(), m_item->height()));
    if (!box.contains(pointer->points().constFirst().scenePosition()))
        Q_EMIT pressedOutside();
    return false;
}

} // namespace velmora
