/*
 * Clears leftover export files from a single folder without descending: an entry must pass the
 * name test and then the type test, and only successful removals are counted.
 */
#include "core/io/export_scratch.h"

#include "core/utils/app_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velmora {

int sweepExportScratch(const QString& supportDirectory)
{
    const QString folder = supportDirectory + QLatin1Char('/') + QLatin1String(kExportScratchFolder);
    const QFileInfo info(folder);
    if (!info.exists())
        return 0;
    QDir dir(folder);
    // Checked beforehand because a failed listing comes back empty and would pass for a folder
    // with nothing to delete.
    if (!info.isDir() || !dir.isReadable())
        throw AppError(QStringLiteral("cannot list %1").arg(folder));
    // Symbolic links are listed as entries of their own and never followed.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    int deleted = 0;
    for (const QFileInfo& entry : entries) {
        if (!entry.fileName().startsWith(QLatin1String(kExportScratchPrefix)))
            continue;
        // isDir() looks through links, so a link to a folder is let past here; remove() then
        // deletes the link, not its target.
        if (entry.isDir() && !entry.isSymLink())
            continue;
        if (QFile::remove(entry.absoluteFilePath()))
            ++deleted;
    }
    return deleted;
}

} // namespace velmora
