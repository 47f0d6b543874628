/*
 * Lists the images below a folder, reads their facts in one batch and turns each path with its
 * facts into a found file. Paths and facts are paired by index, so the reader must keep their
 * order. A cancel can leave the result partial with no mark in it, so callers check the flag
 * themselves.
 */
#include "core/relink/relink_scan.h"

#include "core/photo/photo_folder_walk.h"

#include <QtConcurrent>

namespace velmora {

QList<PhotoFileFacts> readPhotoFactsSync(const QStringList& paths, const std::atomic<bool>* cancelled)
{
    // Results come back in input order, and a path skipped after a cancel still yields an empty
    // entry, so later indexes don't shift.
    return QtConcurrent::blockingMapped<QList<PhotoFileFacts>>(paths, [cancelled](const QString& path) {
        if (cancelled && cancelled->load(std::memory_order_relaxed))
            return PhotoFileFacts{};
        return readPhotoFileFactsSync(path);
    });
}

RelinkScanResult scanFolderForRelink(
    const QString& folder, const PhotoFactsReader& readFacts, const std::atomic<bool>& cancelled)
{
    RelinkScanResult result;
    QStringList paths;
    const PhotoFolderWalk walk = walkPhotoFolder(folder, true, cancelled, [&](WalkedPhotoFile file) {
        // Tested before appending: exactly 20000 files still count as complete, and the 20001st
        // stops the walk.
        if (paths.size() >= kRelinkScanFileCap) {
            result.report.complete = false;
            return false;
        }
        paths.append(std::move(file.path));
        return true;
    });
    result.report.unreadable = walk.unreadable;
    // Set before the early return, so a cancelled scan still tells whether it had met an image.
    result.foundAnyImage = !paths.isEmpty();
    if (cancelled.load() || paths.isEmpty())
        return result;

    const QList<PhotoFileFacts> facts = readFacts(paths);
    result.files.reserve(paths.size());
    for (qsizetype i = 0; i < paths.size(); ++i) {
        // A reader that answers too few entries leaves the remaining paths with empty facts
        // instead of an index out of range.
        const PhotoFileFacts fact = i < facts.size() ? facts.at(i) : PhotoFileFacts{};
        const QString& path = paths.at(i);
        // Kinds whose header always gives a size were not readable; HEIF and
        // TIFF may simply have none the header readers know.
        if (fact.pixelSize.width() <= 0 && isPixelSizeReadable(path))
            ++result.report.unreadable;
        FoundFile file;
        file.path = path;
        // Must come before the photo time, which falls back to it: an EXIF year of 1980 is dropped
        // for the modification time, and without that either the photo time stays empty.
        if (fact.modified.isValid())
            file.modifiedAt = fact.modified;
        if (fact.exifTakenAt && fact.exifTakenAt->date().year() >= kMinimumPlausibleYear)
            file.photoTime = fact.exifTakenAt;
        else
            file.photoTime = file.modifiedAt;
        file.width = fact.pixelSize.width();
        file.height = fact.pixelSize.height();
        result.files.append(std::move(file));
    }
    return result;
}

} // namespace velmora
