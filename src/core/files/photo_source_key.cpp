/*
 * Reduces a photo's optional asset identifier and path to one key or its flat text, with fromParts
 * the one place here that chooses between the two.
 */
#include "core/files/photo_source_key.h"

#include "core/photo/new_photo_data.h"

namespace velmora {

std::optional<PhotoSourceKey> PhotoSourceKey::fromParts(
    const std::optional<QString>& assetId, const std::optional<QString>& localPath)
{
    // An empty identifier counts as absent, so "" with "/a.jpg" yields the path key.
    if (assetId && !assetId->isEmpty())
        return PhotoSourceKey(AssetSourceKey{*assetId});
    if (localPath && !localPath->isEmpty())
        return PhotoSourceKey(LocalPathSourceKey{*localPath});
    return std::nullopt;
}

std::optional<PhotoSourceKey> PhotoSourceKey::fromPhotoData(const NewPhotoData& photo)
{
    return fromParts(photo.assetId, photo.localPath);
}

const QString& PhotoSourceKey::keyText() const
{
    if (const auto* a = asset())
        return a->assetId;
    return std::get<LocalPathSourceKey>(m_key).path;
}

size_t qHash(const PhotoSourceKey& key, size_t seed) noexcept
{
    // The kind is hashed too, since an identifier and a path with the same text compare unequal.
    return qHashMulti(seed, key.isAsset(), key.keyText());
}

QString photoKeyOf(const std::optional<PhotoSourceKey>& key)
{
    return key ? key->keyText() : QString();
}

QString photoKeyOf(const std::optional<QString>& assetId, const std::optional<QString>& localPath)
{
    return photoKeyOf(PhotoSourceKey::fromParts(assetId, localPath));
}

QString basenameOf(const QString& path)
{
    // Trailing separators go first: "/a/b//" gives end 4 and start 3, hence "b".
    qsizetype end = path.size();
    while (end > 0 && (path[end - 1] == u'/' || path[end - 1] == u'\\'))
        --end;
    qsizetype start = end;
    while (start > 0 && path[start - 1] != u'/' && path[start - 1] != u'\\')
        --start;
    return path.mid(start, end - start);
}

} // namespace velmora
