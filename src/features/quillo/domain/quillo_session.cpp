/*
 * Derives the string by which the session's key sets know a photo, from the photo's data alone.
 */
#include "features/quillo/domain/quillo_session.h"

namespace velmora {

QString quilloPhotoKey(const NewPhotoData& photo)
{
    if (photo.assetId && !photo.assetId->isEmpty())
        return *photo.assetId;
    if (photo.localPath)
        return *photo.localPath;
    return {};
}

} // namespace velmora
