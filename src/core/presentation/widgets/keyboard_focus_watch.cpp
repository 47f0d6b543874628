/*
 * Filters the events of one item to track whether its focus came from the keyboard and to turn
 * activation keys into a signal. setItem moves the filter from the old item to the new one;
 * eventFilter then feeds setKeyboardFocus, which signals only real changes. Focus events still
 * reach the item, while activation keys handled here do not.
 */
#include "core/presentation/widgets/keyboard_focus_watch.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QQuickItem>

namespace velmora {

KeyboardFocusWatch::KeyboardFocusWatch(QObject* parent)
    : QObject(parent)
{
}

QQuickItem* KeyboardFocusWatch::item() const
{
    return m_item.data();
}

void KeyboardFocusWatch::setItem(QQuickItem* item)
{
    if (item == m_item)
        return;
    // The connection must go along with the filter: left in place, the old item losing focus would
    // clear the flag now kept for the new one.
    if (m_item) {
        m_item->removeEventFilter(this);
        disconnect(m_item, nullptr, this, nullptr);
    }
    m_item = item;
    // An item that already has focus starts with the flag off, since the reason for that focus was
    // not seen.
    setKeyboardFocus(false);
    if (m_item) {
        m_item->installEventFilter(this);
        // Focus can also leave without a focus-out reaching the item (its
        // window closes, the item is disabled).
        connect(m_item, &QQuickItem::activeFocusChanged, this, [this](bool on) {
            if (!on)
                setKeyboardFocus(false);
        });
    }
    Q_EMIT itemChanged();
}

bool KeyboardFocusWatch::isKeyboardReason(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

bool KeyboardFocusWatch::isActivationKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

bool KeyboardFocusWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_item)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        setKeyboardFocus(isKeyboardReason(static_cast<QFocusEvent*>(event)->reason()));
        break;
    case QEvent::FocusOut:
        setKeyboardFocus(false);
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the keypad carries KeypadModifier, which is masked out and so still activates;
        // Ctrl+Enter or Shift+Space passes on to the item.
        if (!m_activateOnKeys || !isActivationKey(key->key()) || (key->modifiers() & ~Qt::KeypadModifier).toInt() != 0)
            break;
        // A held key acts once; its repeats stop here so no screen behind sees them.
        if (!key->isAutoRepeat() && m_item->isEnabled())
            Q_EMIT activated();
        key->accept();
        return true;
    }
    default:
        break;
    }
    return false;
}

void KeyboardFocusWatch::setKeyboardFocus(bool on)
{
    if (on == m_keyboardFocus)
        return;
    m_keyboardFocus = on;
    Q_EMIT keyboardFocusChanged();
}

} // namespace velmora
