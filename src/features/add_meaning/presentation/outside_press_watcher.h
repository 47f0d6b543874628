#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Tells when a click lands outside `item` in its window, before anything in
// the window handles it. A modal panel uses it to hear clicks beside itself,
// which the panel's own barrier does not report with a position. The click
// counts on its release, and not at all when its press completed a double
// click: the first click of that pair is usually the one that opened the panel.
class OutsidePressWatcher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(bool active MEMBER m_active NOTIFY activeChanged)
public:
    using QObject::QObject;

    [[nodiscard]] QQuickItem* item() const { return m_item; }
    void setItem(QQuickItem* item);

Q_SIGNALS:
    void itemChanged();
    void activeChanged();
    void clickedOutside();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchWindow(QQuickWindow* window);

    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_window;
    bool m_active = true;
    bool m_pressOutside = false;
};

} // namespace velmora
