#pragma once

#include <QHashFunctions>
#include <QString>
#include <optional>
#include <variant>

namespace velmora {

struct NewPhotoData;
struct PhotoAsset;

// A photo known by its photo-library asset identifier.
struct AssetSourceKey {
    QString assetId;
    friend bool operator==(const AssetSourceKey&, const AssetSourceKey&) = default;
};

// A photo known by its absolute file path, exactly as it was delivered.
struct LocalPathSourceKey {
    QString path;
    friend bool operator==(const LocalPathSourceKey&, const LocalPathSourceKey&) = default;
};

// Where a photo lives. Texts are compared character for character: no case
// folding, Unicode normalisation, path cleaning or trimming, ever.
class PhotoSourceKey {
public:
    PhotoSourceKey(AssetSourceKey key)
        : m_key(std::move(key))
    {
    }
    PhotoSourceKey(LocalPathSourceKey key)
        : m_key(std::move(key))
    {
    }

    // The asset identifier wins when both are present and non-empty.
    [[nodiscard]] static std::optional<PhotoSourceKey> fromParts(
        const std::optional<QString>& assetId, const std::optional<QString>& localPath);
    [[nodiscard]] static std::optional<PhotoSourceKey> fromPhotoData(const NewPhotoData& photo);

    [[nodiscard]] bool isAsset() const { return std::holds_alternative<AssetSourceKey>(m_key); }
    [[nodiscard]] const AssetSourceKey* asset() const { return std::get_if<AssetSourceKey>(&m_key); }
    [[nodiscard]] const LocalPathSourceKey* localPath() const { return std::get_if<LocalPathSourceKey>(&m_key); }
    // The asset identifier or the path.
    [[nodiscard]] const QString& keyText() const;

    friend bool operator==(const PhotoSourceKey&, const PhotoSourceKey&) = default;

private:
    std::variant<AssetSourceKey, LocalPathSourceKey> m_key;
};

[[nodiscard]] size_t qHash(const PhotoSourceKey& key, size_t seed = 0) noexcept;

// The flat text sessions and decision sets use: the key text, or "" without a key.
[[nodiscard]] QString photoKeyOf(const std::optional<PhotoSourceKey>& key);
[[nodiscard]] QString photoKeyOf(const std::optional<QString>& assetId, const std::optional<QString>& localPath);

// The last segment of a path split at both '/' and '\'; "" when none remains.
[[nodiscard]] QString basenameOf(const QString& path);

} // namespace velmora
