#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Gives the keyboard back to the item that had it when `popup` opened.
// Qt 6.4 leaves the focus on the window's root item when a focused popup
// closes, so the screen underneath would hear no key until it is clicked.
class PopupFocusReturn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* popup READ popup WRITE setPopup NOTIFY popupChanged)
public:
    using QObject::QObject;

    [[nodiscard]] QObject* popup() const { return m_popup; }
    void setPopup(QObject* popup);

Q_SIGNALS:
    void popupChanged();

private Q_SLOTS:
    void remember();
    void giveBack();

private:
    [[nodiscard]] QQuickWindow* popupWindow() const;

    QPointer<QObject> m_popup;
    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_item;
};

} // namespace velmora
