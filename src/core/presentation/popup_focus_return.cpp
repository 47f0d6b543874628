#include "core/presentation/popup_focus_return.h"

namespace velmora {

namespace {
// Where Qt leaves the focus by itself: nowhere, the root, or a popup's own item.
bool isFallbackFocus(QQuickWindow* window, QQuickItem* item)
{
    return !item || item == window->contentItem() || item->inherits("QQuickPopupItem");
}
} // namespace

void PopupFocusReturn::setPopup(QObject* popup)
{
    if (popup == m_popup)
        return;
    if (m_popup)
        disconnect(m_popup, nullptr, this, nullptr);
    m_popup = popup;
    if (popup) {
        // Popup is not public API in C++; its signals are found by name.
        connect(popup, SIGNAL(aboutToShow()), this, SLOT(remember()));
        connect(popup, SIGNAL(closed()), this, SLOT(giveBack()));
    }
    Q_EMIT popupChanged();
}

QQuickWindow* PopupFocusReturn::popupWindow() const
{
    const auto* parent = m_popup ? m_popup->property("parent").value<QQuickItem*>() : nullptr;
    return parent ? parent->window() : nullptr;
}

void PopupFocusReturn::remember()
{
    m_window = popupWindow();
    m_item = m_window ? m_window->activeFocusItem() : nullptr;
    if (m_item && m_item == m_window->contentItem())
        m_item = nullptr;
}

void PopupFocusReturn::giveBack()
{
    QQuickItem* item = m_item;
    QQuickWindow* window = m_window;
    m_item = nullptr;
    if (!item || !window || item->window() != window || !item->isVisible() || !item->isEnabled())
        return;
    // Something chose a new focus while the popup was open (a new screen, a
    // field of another panel): that choice stands.
    if (!isFallbackFocus(window, window->activeFocusItem()))
        return;
    item->forceActiveFocus(Qt::PopupFocusReason);
}

} // namespace velmora
