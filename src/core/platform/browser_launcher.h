#pragma once

#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace velmora {

class UrlOpener;

// Opens pages in the system browser.
class BrowserLauncher : public QObject {
    Q_OBJECT
public:
    explicit BrowserLauncher(UrlOpener* opener, QObject* parent = nullptr);
    // Throws StateError("ブラウザを起動できませんでした: " + url) when the opener refuses.
    [[nodiscard]] QCoro::Task<> launch(QUrl url);

private:
    UrlOpener* m_opener;
};

} // namespace velmora
