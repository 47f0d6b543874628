/*
 * Exercises the disk cache through insert, find and clear, and also goes behind its back to the
 * entry files to check modes, damage bytes and set file times. Each test works in its own
 * temporary folder. An identity is a plain string, mostly written as path, modification time and
 * size; entryPath leads from it to the file. Several checks depend on order, because find itself
 * changes the folder: it removes a bad entry and renews a good one.
 */
#include "core/photo/photo_disk_cache.h"
#include "support/file_modes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {
// The source size is fixed and unlike the image size, so a cache that returned the picture's own
// size in its place would be noticed.
DecodedPhoto photoOf(QRgb colour, QSize size = QSize(120, 90))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return {image, QSize(4000, 3000)};
}

// A file that can't be opened reads as empty, the same as an empty one.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
} // namespace

TEST(PhotoDiskCache, KeepsAPhotoWithItsSourceSizeInAPrivateFolder)
{
    QTemporaryDir home;
    PhotoDiskCache cache(home.filePath(QStringLiteral("velmora/photos")));
    EXPECT_FALSE(cache.find(QStringLiteral("/p/a.heic|10|20")));
    cache.insert(QStringLiteral("/p/a.heic|10|20"), photoOf(qRgb(200, 40, 40)));
    const auto kept = cache.find(QStringLiteral("/p/a.heic|10|20"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->image.size(), QSize(120, 90));
    EXPECT_EQ(kept->sourceSize, QSize(4000, 3000));
    // A tolerance rather than equality, so the stored picture may be slightly off in colour.
    EXPECT_NEAR(qRed(kept->image.pixel(60, 45)), 200, 6);
    // Another modification time is another photo.
    EXPECT_FALSE(cache.find(QStringLiteral("/p/a.heic|10|21")));
    const QFileDevice::Permissions folder = QFileInfo(cache.folder()).permissions();
    EXPECT_TRUE(folder.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    EXPECT_FALSE(folder
        & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
            | QFileDevice::WriteOther | QFileDevice::ExeOther));
}

// Entries and the folders made for them are the user's alone whatever the
// umask, also an entry written over one an older version left readable.
TEST(PhotoDiskCache, EntriesAndTheirFoldersAreTheUsersAlone)
{
    // Must come before any folder is made: base then comes out as 0755, and the tight modes below
    // can only be the cache's own doing.
    PermissiveUmask umask;
    QTemporaryDir home;
    const QString base = home.filePath(QStringLiteral("cache"));
    ASSERT_TRUE(QDir().mkpath(base));
    PhotoDiskCache cache(base + QStringLiteral("/velmora/photos"));
    const QString id = QStringLiteral("/p/a.heic|10|20");
    cache.insert(id, photoOf(qRgb(200, 40, 40)));
    EXPECT_EQ(modeOf(cache.entryPath(id)), 0600);
    EXPECT_EQ(modeOf(cache.folder()), 0700);
    EXPECT_EQ(modeOf(base + QStringLiteral("/velmora")), 0700);
    EXPECT_EQ(modeOf(base), 0755) << "a folder that was there is not ours to change";

    ASSERT_EQ(::chmod(QFile::encodeName(cache.entryPath(id)).constData(), 0644), 0);
    cache.insert(id, photoOf(qRgb(40, 200, 40)));
    EXPECT_EQ(modeOf(cache.entryPath(id)), 0600);
}

// A half-written, damaged or foreign entry is never shown, and it is removed.
TEST(PhotoDiskCache, RejectsEntriesThatDoNotCheckOut)
{
    const QString id = QStringLiteral("/p/a.heic|10|20");
    const QString other = QStringLiteral("/p/b.heic|10|20");
    const struct {
        const char* name;
        std::function<QByteArray(const QByteArray& own, const QByteArray& foreign)> damage;
    } cases[] = {
        {"cut short", [](const QByteArray& own, const QByteArray&) { return own.left(own.size() - 100); }},
        {"cut in the header", [](const QByteArray& own, const QByteArray&) { return own.left(10); }},
        {"empty", [](const QByteArray&, const QByteArray&) { return QByteArray(); }},
        {"trailing bytes", [](const QByteArray& own, const QByteArray&) { return own + "xx"; }},
        {"garbage", [](const QByteArray& own, const QByteArray&) { return QByteArray(own.size(), '\x5a'); }},
        {"another photo's entry", [](const QByteArray&, const QByteArray& foreign) { return foreign; }},
        {"broken picture",
            [](const QByteArray& own, const QByteArray&) {
                // The picture starts after the magic, two lengths, the identity and the two sides.
                QByteArray bytes = own;
                // The sum is 43, where 15 is the length of id in bytes, so a change to id moves
                // it. Four bytes are overwritten in place, which keeps the entry's length and
                // header intact and leaves just the picture itself to give the damage away.
                bytes.replace(8 + 4 + 15 + 4 + 4 + 8, 4, QByteArray(4, '\0'));
                return bytes;
            }},
    };
    // A fresh folder for each case keeps one kind of damage from affecting the next. The second
    // entry shows that rejecting one leaves its neighbour alone.
    for (const auto& c : cases) {
        QTemporaryDir home;
        PhotoDiskCache cache(home.path());
        cache.insert(id, photoOf(qRgb(10, 200, 10)));
        cache.insert(other, photoOf(qRgb(10, 10, 200)));
        const QString path = cache.entryPath(id);
        // Both entries are read in full before writeAll runs, which matters because opening the
        // target truncates it.
        ASSERT_TRUE(writeAll(path, c.damage(readAll(path), readAll(cache.entryPath(other))))) << c.name;
        // This call has to come before the existence check, since looking the entry up is what
        // removes it.
        EXPECT_FALSE(cache.find(id)) << c.name;
        EXPECT_FALSE(QFileInfo::exists(path)) << c.name;
        EXPECT_TRUE(cache.find(other)) << c.name;
    }
}

// Over its bound, the least recently used entries go first; clear empties it.
TEST(PhotoDiskCache, TrimsTheLeastRecentlyUsedAndClears)
{
    QTemporaryDir home;
    // Varied pixels keep the compressed entry large; a single colour could shrink to so little
    // that the header would dominate the sizes compared below.
    const DecodedPhoto noisy = [] {
        DecodedPhoto photo = photoOf(0, QSize(200, 200));
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                photo.image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) % 256));
        return photo;
    }();
    qint64 entry = 0;
    {
        // Measures one entry in a separate folder. Its id has one character like those used below,
        // so the sizes agree.
        PhotoDiskCache probe(home.filePath(QStringLiteral("probe")));
        probe.insert(QStringLiteral("x"), noisy);
        entry = probe.bytes();
    }
    ASSERT_GT(entry, 1000);
    // Room for four and a half entries: four fit, and the fifth goes over.
    PhotoDiskCache cache(home.filePath(QStringLiteral("photos")), entry * 4 + entry / 2);
    // Inserts in a quick loop could share a timestamp, so each entry gets its own time, 100, 90,
    // 80 and 70 seconds ago. That makes 0 the oldest, and it survives only if find renews it.
    const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-100);
    for (int i = 0; i < 4; ++i) {
        cache.insert(QString::number(i), noisy);
        QFile file(cache.entryPath(QString::number(i)));
        // ReadWrite leaves the contents alone, while WriteOnly by itself would truncate the entry.
        // The file has to be open for setFileTime to work.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(start.addSecs(i * 10), QFileDevice::FileModificationTime);
    }
    ASSERT_TRUE(cache.find(QStringLiteral("0"))); // used again: now the newest
    cache.insert(QStringLiteral("4"), noisy); // over the bound
    EXPECT_LE(cache.bytes(), entry * 4 + entry / 2);
    EXPECT_TRUE(cache.find(QStringLiteral("0")));
    EXPECT_TRUE(cache.find(QStringLiteral("4")));
    EXPECT_FALSE(cache.find(QStringLiteral("1")));
    // Dropping 1 alone would leave four entries, already within the bound. Expecting 2 to be gone
    // as well means that trimming goes on to some way below it.
    EXPECT_FALSE(cache.find(QStringLiteral("2")));

    cache.clear();
    EXPECT_TRUE(QDir(cache.folder()).isEmpty());
    EXPECT_EQ(cache.bytes(), 0);
    EXPECT_FALSE(cache.find(QStringLiteral("0")));
}
