#pragma once

#include <QDateTime>
#include <QString>
#include <atomic>
#include <functional>

namespace velmora {

struct WalkedPhotoFile {
    QString path; // the folder's path joined with the names below it
    QString fileName;
    QDateTime modified;
};

struct PhotoFolderWalk {
    // Entries that could not be read: folders that do not open, failed
    // listings, and photo or folder names that do not decode.
    int unreadable = 0;
    // The visitor or a cancel ended the walk early.
    bool stopped = false;
};

// Visits, depth first, every regular file below folder whose name ends in a
// photo extension. Symbolic links are never followed, so loops are harmless.
// onPhoto answers false to stop the walk.
[[nodiscard]] PhotoFolderWalk walkPhotoFolder(const QString& folder, bool recursive, const std::atomic<bool>& cancelled,
    const std::function<bool(WalkedPhotoFile)>& onPhoto);

} // namespace velmora
