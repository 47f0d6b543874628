#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Qt.callLater for one function, as an element: request() as often as you
// like, and triggered() comes once when the event loop is back. A request
// made while triggered() runs comes on the next turn.
class LaterCall : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    Q_INVOKABLE void request();

Q_SIGNALS:
    void triggered();

private:
    bool m_pending = false;
};

} // namespace velmora
