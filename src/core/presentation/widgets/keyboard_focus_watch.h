#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace velmora {

// Watches one control for what the keyboard does to it: whether its focus came
// from the keyboard (Tab, Backtab, a shortcut; not a click or a screen giving
// itself focus), which is when its focus ring shows, and Enter, Return or
// Space on it, which activate it like a click. Plain items have no focus
// reason in QML, so the item's own focus and key events are watched.
class KeyboardFocusWatch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(bool keyboardFocus READ keyboardFocus NOTIFY keyboardFocusChanged)
    // Off: the keys pass on to the control (a text field, for example).
    Q_PROPERTY(bool activateOnKeys MEMBER m_activateOnKeys NOTIFY activateOnKeysChanged)
public:
    explicit KeyboardFocusWatch(QObject* parent = nullptr);

    [[nodiscard]] QQuickItem* item() const;
    void setItem(QQuickItem* item);
    [[nodiscard]] bool keyboardFocus() const { return m_keyboardFocus; }

    [[nodiscard]] static bool isKeyboardReason(Qt::FocusReason reason);
    [[nodiscard]] static bool isActivationKey(int key);

Q_SIGNALS:
    void itemChanged();
    void keyboardFocusChanged();
    void activateOnKeysChanged();
    void activated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setKeyboardFocus(bool on);

    QPointer<QQuickItem> m_item;
    bool m_keyboardFocus = false;
    bool m_activateOnKeys = true;
};

} // namespace velmora
