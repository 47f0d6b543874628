/*
 * Shares by opening the folder that holds the first path; further paths and the text are ignored,
 * and an empty list answers false.
 */
#include "platform/desktop_share_service.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace velmora {

QCoro::Task<bool> DesktopShareService::shareFiles(QStringList paths, QString)
{
    if (paths.isEmpty())
        co_return false;
    co_return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(paths.first()).absolutePath()));
}

} // namespace velmora
