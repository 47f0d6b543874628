/*
 * Runs FolderScan over temporary folders filled with real, broken, linked and unreadable files,
 * and checks what its signals report. A scan emits counting with a running total, then resolving,
 * then one photoFound for each photo delivered, and at the end completed with the number of
 * skipped entries. Most tests go through runScan, which records these signals; those about
 * cancelling, deletion and load connect their own handlers so they can act during the scan. The
 * signals need a running event loop, which the QTest wait functions provide. The lookups for a
 * single picked file and for subfolders are covered as well.
 */
#include "features/quillo/data/folder_scan.h"
#include "support/photo_files.h"
#include "support/temp_files.h"
#include "support/test_async.h"
#include "unit/photo/photo_bytes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// What one scan reported. A skipped value of -1 means that completed has not arrived, since a real
// count is 0 or more.
struct ScanResult {
    QList<int> counts;
    int resolving = 0;
    QList<UnprocessedPhoto> photos;
    int skipped = -1;
    QStringList order; // event kinds in order
};

// Runs one scan to its end and returns the recorded signals. The handlers are connected before
// start so that no early signal is lost. Only completed ends the wait; a scan that does not get
// there within 20 seconds returns with skipped still at -1, and the checks on it then fail. The
// first set holds passed paths, the second registered ones.
ScanResult runScan(const QString& folder, bool recursive, QSet<QString> passed = {}, QSet<QString> registered = {})
{
    ScanResult r;
    // Declared after r, so it is destroyed first and its handlers cannot write to a result that is
    // gone.
    FolderScan scan(folder, recursive, std::move(passed), std::move(registered));
    QObject::connect(&scan, &FolderScan::counting, [&](int n) {
        r.counts << n;
        r.order << QStringLiteral("counting");
    });
    QObject::connect(&scan, &FolderScan::resolving, [&] {
        ++r.resolving;
        r.order << QStringLiteral("resolving");
    });
    QObject::connect(&scan, &FolderScan::photoFound, [&](const UnprocessedPhoto& p) {
        r.photos << p;
        r.order << QStringLiteral("photo");
    });
    QObject::connect(&scan, &FolderScan::completed, [&](int s) {
        // This also ends the wait below, which looks for a value of 0 or more.
        r.skipped = s;
        r.order << QStringLiteral("completed");
    });
    scan.start();
    (void)QTest::qWaitFor([&] { return r.skipped >= 0; }, 20000);
    return r;
}

void writeImage(const QString& path, int w, int h, const char* format, const QDateTime& modified = {})
{
    writeTestImage(path, w, h, format, modified);
}

QStringList names(const QList<UnprocessedPhoto>& photos)
{
    QStringList out;
    // A photo without a title adds an empty string, so positions in the list still match those of
    // the photos.
    for (const auto& p : photos)
        out << p.photo.title.value_or(QString());
    return out;
}

} // namespace

TEST(FolderScan, EventsInOrderAndOnlyAcceptedFilesCounted)
{
    QTemporaryDir dir;
    // The suffix is in capitals on purpose: matching must ignore case.
    writeImage(dir.filePath(QStringLiteral("UPPER.JPG")), 40, 30, "JPG");
    writeFile(dir.filePath(QStringLiteral("notes.txt")), "hello");
    writeImage(dir.filePath(QStringLiteral("b.png")), 20, 10, "PNG");
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    writeImage(dir.filePath(QStringLiteral("sub/inner.png")), 8, 8, "PNG");

    const ScanResult flat = runScan(dir.path(), false);
    // The last count is the total: UPPER.JPG and b.png, but neither the text file nor the image in
    // the subfolder.
    EXPECT_EQ(flat.counts.last(), 2);
    EXPECT_EQ(flat.resolving, 1);
    EXPECT_EQ(flat.photos.size(), 2);
    EXPECT_EQ(flat.skipped, 0);
    EXPECT_EQ(flat.order.first(), QStringLiteral("counting"));
    EXPECT_EQ(flat.order.last(), QStringLiteral("completed"));
    // Counting must be over before resolving starts, so resolving sits directly behind the last
    // counting event.
    EXPECT_EQ(flat.order.indexOf(QStringLiteral("resolving")), flat.order.lastIndexOf(QStringLiteral("counting")) + 1);

    const ScanResult deep = runScan(dir.path(), true);
    // The two photos from before plus sub/inner.png.
    EXPECT_EQ(deep.photos.size(), 3);
    for (const auto& p : deep.photos) {
        // The path later serves as the photo's key, so it has to be absolute.
        EXPECT_TRUE(QFileInfo(*p.photo.localPath).isAbsolute());
        EXPECT_FALSE(p.photo.assetId.has_value());
        EXPECT_EQ(p.photo.takenAt, p.takenAt);
    }
}

TEST(FolderScan, DecidedPhotosAreNeitherCountedNorDelivered)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.png"));
    const QString b = dir.filePath(QStringLiteral("b.png"));
    const QString c = dir.filePath(QStringLiteral("c.png"));
    for (const QString& p : {a, b, c})
        writeImage(p, 4, 4, "PNG");
    // b.png is passed and c.png registered; either set alone is enough to leave a file out.
    const ScanResult r = runScan(dir.path(), false, {b}, {c});
    // Decided files are dropped before they are counted, so the total is 1 and not 3.
    EXPECT_EQ(r.counts.last(), 1);
    ASSERT_EQ(r.photos.size(), 1);
    EXPECT_EQ(*r.photos.first().photo.localPath, a);
}

TEST(FolderScan, BrokenFilesAreSkippedUnreadableSizesKept)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("empty.png")), {});
    // These three bytes start a JPEG, but nothing follows them, so there is no image to read.
    writeFile(dir.filePath(QStringLiteral("truncated.jpg")), QByteArray("\xFF\xD8\xFF", 3));
    writeFile(dir.filePath(QStringLiteral("odd.tif")), "not a tiff at all");
    writeImage(dir.filePath(QStringLiteral("good.png")), 3, 5, "PNG");
    const ScanResult r = runScan(dir.path(), false);
    // The empty PNG and the cut-off JPEG are skipped. The odd TIFF is not: it is delivered with a
    // size of 0 x 0.
    EXPECT_EQ(r.skipped, 2);
    ASSERT_EQ(r.photos.size(), 2);
    // Looked up by title so that the check does not depend on the order of delivery.
    QMap<QString, QSize> sizes;
    for (const auto& p : r.photos)
        sizes.insert(*p.photo.title, QSize(p.photo.width, p.photo.height));
    EXPECT_EQ(sizes.value(QStringLiteral("odd.tif")), QSize(0, 0));
    EXPECT_EQ(sizes.value(QStringLiteral("good.png")), QSize(3, 5));
}

TEST(FolderScan, OrderByTakenAtThenFileName)
{
    QTemporaryDir dir;
    // Two files share this time, so only their names can decide between them. b.png is written
    // first to rule out creation order.
    const QDateTime t1(QDate(2021, 5, 1), QTime(10, 0));
    const QDateTime t0(QDate(2020, 1, 1), QTime(9, 0));
    writeImage(dir.filePath(QStringLiteral("b.png")), 2, 2, "PNG", t1);
    writeImage(dir.filePath(QStringLiteral("a.png")), 2, 2, "PNG", t1);
    writeImage(dir.filePath(QStringLiteral("z.png")), 2, 2, "PNG", t0);
    const ScanResult r = runScan(dir.path(), false);
    EXPECT_EQ(
        names(r.photos), (QStringList{QStringLiteral("z.png"), QStringLiteral("a.png"), QStringLiteral("b.png")}));
    EXPECT_EQ(r.photos.first().takenAt, t0);
}

// A folder of phone photos copied today keeps the dates they were taken.
TEST(FolderScan, HeifPhotosAreDatedByTheirExifItem)
{
    QTemporaryDir dir;
    // A file time later than both dates in the Exif data, as a fresh copy would have.
    const QDateTime copied = QDateTime::currentDateTime().addSecs(-60);
    writeImage(dir.filePath(QStringLiteral("a.png")), 2, 2, "PNG", QDateTime(QDate(2020, 1, 1), QTime(9, 0)));
    // The two Exif dates differ so that the choice shows: the second, from 2019, must win over the
    // first, from 2021.
    const QString heic = writeFile(dir.filePath(QStringLiteral("IMG_0001.HEIC")),
        heifWithExif({.item = exifItem(exifDatedTiff("2021:05:01 10:00:00", "2019:04:05 06:07:08"))}));
    QFile file(heic);
    // Qt can set a file time only on an open file.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(copied, QFileDevice::FileModificationTime));
    file.close();

    const ScanResult r = runScan(dir.path(), false);
    ASSERT_EQ(r.photos.size(), 2);
    // 2019 sorts before the PNG of 2020. Dated by the copy or by the 2021 entry, the HEIC photo
    // would come last.
    EXPECT_EQ(names(r.photos), (QStringList{QStringLiteral("IMG_0001.HEIC"), QStringLiteral("a.png")}));
    const QDateTime taken(QDate(2019, 4, 5), QTime(6, 7, 8));
    EXPECT_EQ(r.photos.first().takenAt, taken);
    EXPECT_EQ(r.photos.first().photo.takenAt, taken);
    EXPECT_EQ(QSize(r.photos.first().photo.width, r.photos.first().photo.height), QSize(4032, 3024));

    // A file picked on its own must get the same date as in a scan, or one photo would have two
    // taken times.
    const auto picked = await(buildPhotoDataFromFile(heic));
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->takenAt, taken);
}

TEST(FolderScan, MissingFolderCompletesAtOnce)
{
    const ScanResult r = runScan(QStringLiteral("/nonexistent/velmora/folder"), true);
    EXPECT_TRUE(r.photos.isEmpty());
    EXPECT_EQ(r.skipped, 0);
    // No counting and no resolving comes before it: a folder that is not there ends the scan
    // normally with 0 skipped.
    EXPECT_EQ(r.order, QStringList{QStringLiteral("completed")});
}

TEST(FolderScan, LinksAreNotFollowedAndUnreadableFoldersAreCounted)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("loop"));
    writeImage(dir.filePath(QStringLiteral("loop/x.png")), 2, 2, "PNG");
    // A link back up (a loop) and a link to a file: neither is followed.
    ASSERT_EQ(::symlink(qPrintable(dir.path()), qPrintable(dir.filePath(QStringLiteral("loop/up")))), 0);
    ASSERT_EQ(::symlink(qPrintable(dir.filePath(QStringLiteral("loop/x.png"))),
                  qPrintable(dir.filePath(QStringLiteral("link.png")))),
        0);
    // A name that is not valid in the file-name encoding cannot be a path here.
    writeFile(QFile::decodeName(QFile::encodeName(dir.path()) + "/bad\xff.png"), {});
    // The raw bytes go straight to fopen, so this name reaches the disk without passing through a
    // QString.
    const QByteArray badName = QFile::encodeName(dir.path()) + "/bad\xff\xfe.png";
    if (FILE* f = std::fopen(badName.constData(), "w"))
        std::fclose(f);

    QDir(dir.path()).mkdir(QStringLiteral("locked"));
    const bool canLock = ::geteuid() != 0; // root reads everything
    if (canLock)
        ::chmod(qPrintable(dir.filePath(QStringLiteral("locked"))), 0);

    const ScanResult r = runScan(dir.path(), true);
    // x.png appears once: following the loop would find it again, and following the file link
    // would add link.png.
    EXPECT_EQ(names(r.photos), QStringList{QStringLiteral("x.png")});
    // At least one for the undecodable name, and one more for the locked folder where permissions
    // apply. It is a lower bound, not an exact count.
    EXPECT_GE(r.skipped, canLock ? 2 : 1);
    // The permissions must be restored before QTemporaryDir removes the tree.
    if (canLock)
        ::chmod(qPrintable(dir.filePath(QStringLiteral("locked"))), 0755);
}

// A name the file-name encoding cannot decode counts as skipped only where a
// photo or a folder to read would have been.
TEST(FolderScan, UndecodableNamesCountOnlyWherePhotosWouldBe)
{
    // One entry with a raw byte name, created as a file or a folder, and the number of skipped
    // entries expected for it.
    struct Case {
        const char* name;
        bool folder;
        bool recursive;
        int skipped;
    };
    // The byte 0xff is not valid in UTF-8. The text file counts 0 because it would not be accepted
    // anyway; the two image names count 1 each. The folder counts 0 in a flat scan, which would
    // not enter it, and 1 in a recursive one.
    const Case cases[] = {
        {"note\xff.txt", false, true, 0},
        {"photo\xff.jpg", false, true, 1},
        {"PHOTO\xff.HEIC", false, false, 1},
        {"album\xff", true, false, 0},
        {"album\xff", true, true, 1},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, so that earlier entries do not add to the count.
        QTemporaryDir dir;
        writeImage(dir.filePath(QStringLiteral("ok.png")), 2, 2, "PNG");
        const QByteArray path = QFile::encodeName(dir.path()) + '/' + c.name;
        if (c.folder) {
            ASSERT_EQ(::mkdir(path.constData(), 0755), 0);
        } else if (FILE* f = std::fopen(path.constData(), "w")) {
            std::fclose(f);
        }
        const ScanResult r = runScan(dir.path(), c.recursive);
        EXPECT_EQ(names(r.photos), QStringList{QStringLiteral("ok.png")}) << c.name;
        EXPECT_EQ(r.skipped, c.skipped) << c.name << (c.recursive ? " (with subfolders)" : "");
    }
}

TEST(FolderScan, CancelStopsAllFurtherEvents)
{
    QTemporaryDir dir;
    for (int i = 0; i < 50; ++i)
        writeImage(dir.filePath(QStringLiteral("p%1.png").arg(i)), 2, 2, "PNG");
    FolderScan scan(dir.path(), false, {}, {});
    int events = 0;
    QObject::connect(&scan, &FolderScan::counting, [&](int) { ++events; });
    QObject::connect(&scan, &FolderScan::resolving, [&] { ++events; });
    QObject::connect(&scan, &FolderScan::photoFound, [&](const UnprocessedPhoto&) { ++events; });
    QObject::connect(&scan, &FolderScan::completed, [&](int) { ++events; });
    // start and cancel run without returning to the event loop, so the scan is cancelled before
    // any signal can be delivered.
    scan.start();
    scan.cancel();
    // Gives late or queued signals time to arrive; without the wait the check would pass
    // trivially.
    QTest::qWait(500);
    EXPECT_EQ(events, 0);
}

TEST(FolderScan, SubdirectoryTestAndSinglePickedFile)
{
    QTemporaryDir dir;
    EXPECT_FALSE(folderHasSubdirectory(dir.path()));
    writeImage(dir.filePath(QStringLiteral("one.png")), 7, 9, "PNG");
    // A file in the folder does not count as a subfolder.
    EXPECT_FALSE(folderHasSubdirectory(dir.path()));
    QDir(dir.path()).mkdir(QStringLiteral("child"));
    EXPECT_TRUE(folderHasSubdirectory(dir.path()));
    EXPECT_FALSE(folderHasSubdirectory(QStringLiteral("/nonexistent/velmora")));

    const auto picked = await(buildPhotoDataFromFile(dir.filePath(QStringLiteral("one.png"))));
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->title, QStringLiteral("one.png"));
    EXPECT_EQ(QSize(picked->width, picked->height), QSize(7, 9));

    writeFile(dir.filePath(QStringLiteral("broken.jpg")), "xx");
    // Unreadable content and a missing file both give an empty result, not an exception.
    EXPECT_FALSE(await(buildPhotoDataFromFile(dir.filePath(QStringLiteral("broken.jpg")))));
    EXPECT_FALSE(await(buildPhotoDataFromFile(dir.filePath(QStringLiteral("gone.jpg")))));
}

TEST(FolderScan, FolderDeletedWhileScanningEndsCleanly)
{
    QTemporaryDir dir;
    // 40 folders with 50 files each, 2000 in all, so that plenty is left to do when the deletion
    // happens.
    for (int s = 0; s < 40; ++s) {
        const QString sub = dir.filePath(QStringLiteral("d%1").arg(s));
        QDir().mkdir(sub);
        for (int i = 0; i < 50; ++i)
            writeFile(sub + QStringLiteral("/p%1.jpg").arg(i), QByteArray("\xff\xd8\xff", 3));
    }
    FolderScan scan(dir.path(), true, {}, {});
    int skipped = -1;
    bool removed = false;
    // The tree is deleted from inside a counting signal, while the scan is under way. The flag
    // keeps it to one successful deletion.
    QObject::connect(&scan, &FolderScan::counting, [&](int) {
        if (!removed)
            removed = QDir(dir.path()).removeRecursively();
    });
    QObject::connect(&scan, &FolderScan::completed, [&](int s) { skipped = s; });
    // A failure gets its own value: it ends the wait at once and still fails the check for 0 or
    // more.
    QObject::connect(&scan, &FolderScan::failed, [&](const QString&) { skipped = -2; });
    scan.start();
    (void)QTest::qWaitFor([&] { return skipped != -1; }, 20000);
    EXPECT_TRUE(removed);
    // Whatever the listing still saw is gone by the metadata pass: skipped, never delivered.
    EXPECT_GE(skipped, 0);
}

TEST(FolderScan, HundredThousandFilesKeepTheEventLoopRunning)
{
    QTemporaryDir dir;
    constexpr int kFiles = 100000;
    const QByteArray base = QFile::encodeName(dir.path());
    for (int i = 0; i < kFiles; ++i) {
        // Zero-byte images: every one is broken and must be counted as skipped.
        const QByteArray name = base + "/f" + QByteArray::number(i) + ".jpg";
        FILE* f = std::fopen(name.constData(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    FolderScan scan(dir.path(), false, {}, {});
    int skipped = -1;
    int lastCount = 0;
    int ticks = 0;
    QTimer probe;
    // The timer can fire only when this thread's event loop turns, so its ticks show that the scan
    // does not block the thread.
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] { ++ticks; });
    QObject::connect(&scan, &FolderScan::counting, [&](int n) { lastCount = n; });
    QObject::connect(&scan, &FolderScan::completed, [&](int s) { skipped = s; });
    probe.start();
    scan.start();
    (void)QTest::qWaitFor([&] { return skipped >= 0; }, 120000);
    // Broken files are still counted: both numbers reach 100000, since a file is found unreadable
    // only after it was counted.
    EXPECT_EQ(lastCount, kFiles);
    EXPECT_EQ(skipped, kFiles);
    EXPECT_GT(ticks, 0) << "the event loop kept running during the scan";
}
