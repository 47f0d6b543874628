#pragma once

#include <QCoroTask>
#include <QObject>
#include <QUrl>

namespace velmora {

class UrlOpener : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // True when the system browser accepted the URL.
    [[nodiscard]] virtual QCoro::Task<bool> openUrl(QUrl url) = 0;
};

} // namespace velmora
