/*
 * Hands a URL to the opener and turns a refusal and a null opener into the same StateError, so
 * callers meet one kind of failure.
 */
#include "core/platform/browser_launcher.h"

#include "core/platform/url_opener.h"
#include "core/utils/app_error.h"

namespace velmora {

BrowserLauncher::BrowserLauncher(UrlOpener* opener, QObject* parent)
    : QObject(parent)
    , m_opener(opener)
{
}

QCoro::Task<> BrowserLauncher::launch(QUrl url)
{
    bool opened = false;
    if (m_opener)
        opened = co_await m_opener->openUrl(url);
    if (!opened)
        throw StateError(QStringLiteral("ブラウザを起動できませんでした: ") + url.toString());
}

} // namespace velmora
