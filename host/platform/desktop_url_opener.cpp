/*
 * Passes a URL to the desktop; an invalid one answers false without asking it.
 */
#include "platform/desktop_url_opener.h"

#include <QDesktopServices>

namespace velmora {

QCoro::Task<bool> DesktopUrlOpener::openUrl(QUrl url)
{
    co_return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace velmora
