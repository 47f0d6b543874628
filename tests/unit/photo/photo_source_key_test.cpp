/*
 * Pins how a photo's identity is chosen, compared and hashed, and how the last component is cut
 * from a path. A non-empty asset id wins over a local path, an empty string counts as absent, and
 * no key results when neither is left. Keys are equal only if both the kind and the exact text
 * match, while the flat text form loses the kind.
 */
#include "core/files/photo_source_key.h"
#include "core/photo/new_photo_data.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace velmora;

TEST(PhotoSourceKey, FromPartsPrefersANonEmptyAssetId)
{
    const QString path = QStringLiteral("/photos/a.jpg");
    auto key = PhotoSourceKey::fromParts(QStringLiteral("ABC/L0/001"), path);
    ASSERT_TRUE(key);
    EXPECT_TRUE(key->isAsset());
    EXPECT_EQ(key->keyText(), QStringLiteral("ABC/L0/001"));

    key = PhotoSourceKey::fromParts(QString(), path);
    ASSERT_TRUE(key);
    EXPECT_FALSE(key->isAsset());
    EXPECT_EQ(key->localPath()->path, path);

    EXPECT_FALSE(PhotoSourceKey::fromParts(std::nullopt, QString()));
    EXPECT_FALSE(PhotoSourceKey::fromParts(QString(), std::nullopt));
    // With neither part present the text form is an empty string, so callers of this overload get
    // no separate failure value.
    EXPECT_EQ(photoKeyOf(std::nullopt, QString()), QString());
    EXPECT_EQ(photoKeyOf(QStringLiteral("id"), path), QStringLiteral("id"));

    NewPhotoData photo;
    photo.localPath = path;
    EXPECT_EQ(PhotoSourceKey::fromPhotoData(photo), PhotoSourceKey(LocalPathSourceKey{path}));
    photo.assetId = QStringLiteral("X");
    EXPECT_EQ(PhotoSourceKey::fromPhotoData(photo), PhotoSourceKey(AssetSourceKey{QStringLiteral("X")}));
}

TEST(PhotoSourceKey, EqualityIsExactAndVariantAware)
{
    const QString text = QStringLiteral("/p/IMG_1.JPG");
    const PhotoSourceKey asset(AssetSourceKey{text});
    const PhotoSourceKey local(LocalPathSourceKey{text});
    EXPECT_NE(asset, local);
    // Text alone cannot tell an asset from a file with the same string; a container that must keep
    // them apart has to hold the key itself.
    EXPECT_EQ(photoKeyOf(asset), photoKeyOf(local));

    // No normalisation of any kind.
    const QString nfc = QStringLiteral("/p/caf\u00e9.jpg");
    const QString nfd = QStringLiteral("/p/cafe\u0301.jpg");
    const QString variants[] = {QStringLiteral("/p/img_1.jpg"), QStringLiteral("/p/IMG_1.JPG "),
        QStringLiteral("/p/./IMG_1.JPG"), QStringLiteral("/p//IMG_1.JPG"), nfc, nfd};
    QSet<PhotoSourceKey> keys{local};
    for (const QString& v : variants) {
        EXPECT_NE(PhotoSourceKey(LocalPathSourceKey{v}), local) << v.toStdString();
        keys.insert(PhotoSourceKey(LocalPathSourceKey{v}));
    }
    EXPECT_NE(PhotoSourceKey(LocalPathSourceKey{nfc}), PhotoSourceKey(LocalPathSourceKey{nfd}));
    keys.insert(asset);
    keys.insert(PhotoSourceKey(LocalPathSourceKey{text})); // duplicate
    // The first local key, six variants and the asset make 8; the repeated local key adds nothing.
    EXPECT_EQ(keys.size(), 8);
    EXPECT_EQ(qHash(PhotoSourceKey(LocalPathSourceKey{text})), qHash(local));
}

TEST(BasenameOf, SplitsAtBothSeparators)
{
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/Users/a/Pictures/IMG_0001.HEIC", "IMG_0001.HEIC"},
        {"C:\\Users\\a\\Pictures\\photo.jpg", "photo.jpg"},
        {"C:\\mixed/dir\\sub/last.png", "last.png"},
        {"/mixed/dir\\sub\\last.png", "last.png"},
        {"/photos/2024/", "2024"},
        {"folder\\\\", "folder"},
        {"name.jpg", "name.jpg"},
        {"///", ""},
        {"\\/\\", ""},
        {"", ""},
        {" /x/ a b ", " a b "},
    };
    // Trailing separators go before the cut, so "/photos/2024/" gives "2024", separators alone
    // give an empty name, and spaces survive.
    for (const auto& c : cases)
        EXPECT_EQ(basenameOf(QString::fromUtf8(c.path)), QString::fromUtf8(c.expected)) << c.path;
}
