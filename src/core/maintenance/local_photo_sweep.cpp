/*
 * Splits stored photos by whether a file exists at their path, and withholds both lists when not
 * one file was found.
 */
#include "core/maintenance/local_photo_sweep.h"

#include <QFileInfo>

namespace velmora {

LocalPhotoSweepResult sweepMissingLocalPhotos(const QList<LostPhoto>& photos)
{
    LocalPhotoSweepResult result;
    for (const LostPhoto& photo : photos) {
        if (photo.localPath.isEmpty())
            continue; // no path to check: neither lost nor present
        if (QFileInfo::exists(photo.localPath))
            result.occupiedPaths.insert(photo.localPath);
        else
            result.lostPhotos.append(photo);
    }
    // One present file is enough to report losses: 3 missing and 1 present gives 3 lost photos.
    if (!result.lostPhotos.isEmpty() && result.occupiedPaths.isEmpty())
        return {{}, {}, true};
    return result;
}

} // namespace velmora
