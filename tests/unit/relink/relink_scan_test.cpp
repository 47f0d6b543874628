#include "core/relink/relink_outcome.h"
#include "support/photo_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

const std::atomic<bool> kGoOn{false};

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(path);
}

// Facts without reading: every file 40 x 30, so big trees stay quick.
QList<PhotoFileFacts> sizedFacts(const QStringList& paths)
{
    QList<PhotoFileFacts> facts(paths.size());
    for (auto& f : facts)
        f.pixelSize = {40, 30};
    return facts;
}

QList<PhotoFileFacts> readFacts(const QStringList& paths)
{
    return readPhotoFactsSync(paths);
}

} // namespace

// The listing keeps photo files at any depth, never follows links (a loop is
// harmless), counts files of readable kinds that give no size, and takes the
// EXIF time only from 1990 on.
TEST(RelinkScan, ListsPhotosBelowTheFolderWithoutFollowingLinks)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    writeTestImage(root + QStringLiteral("/a/b/one.PNG"), 64, 48, "PNG", QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
    writeTestImage(root + QStringLiteral("/two.jpg"), 30, 20, "JPEG");
    touch(root + QStringLiteral("/broken.jpg")); // no size: unreadable
    touch(root + QStringLiteral("/shot.heic")); // no size, but not of a counted kind
    touch(root + QStringLiteral("/notes.txt"));
    touch(root + QStringLiteral("/noextension"));
    ASSERT_EQ(::symlink(root.toUtf8().constData(), (root + QStringLiteral("/a/loop")).toUtf8().constData()), 0);
    QDir().mkpath(root + QStringLiteral("/elsewhere"));
    writeTestImage(root + QStringLiteral("/elsewhere/three.png"), 10, 10, "PNG");
    ASSERT_EQ(::symlink((root + QStringLiteral("/elsewhere/three.png")).toUtf8().constData(),
                  (root + QStringLiteral("/link.png")).toUtf8().constData()),
        0);

    const RelinkScanResult scan = scanFolderForRelink(root, readFacts, kGoOn);
    QStringList paths;
    for (const FoundFile& f : scan.files)
        paths.append(f.path.mid(root.size()));
    paths.sort();
    EXPECT_EQ(paths, (QStringList{"/a/b/one.PNG", "/broken.jpg", "/elsewhere/three.png", "/shot.heic", "/two.jpg"}));
    EXPECT_TRUE(scan.foundAnyImage);
    EXPECT_TRUE(scan.report.complete);
    EXPECT_EQ(scan.report.unreadable, 1);
    for (const FoundFile& f : scan.files) {
        if (f.path.endsWith(QLatin1String("one.PNG"))) {
            EXPECT_EQ(QSize(f.width, f.height), QSize(64, 48));
            EXPECT_EQ(f.photoTime, f.modifiedAt); // PNG: no EXIF, so the file time
            EXPECT_EQ(f.modifiedAt, QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
        }
    }
}

TEST(RelinkScan, StopsAtTheFileCapAndSaysSo)
{
    for (const int count : {kRelinkScanFileCap, kRelinkScanFileCap + 5000}) {
        QTemporaryDir dir;
        for (int i = 0; i < count; ++i)
            touch(dir.path() + QStringLiteral("/d%1/%2.jpg").arg(i % 50).arg(i));
        const RelinkScanResult scan = scanFolderForRelink(dir.path(), sizedFacts, kGoOn);
        EXPECT_EQ(scan.files.size(), kRelinkScanFileCap) << count;
        EXPECT_EQ(scan.report.complete, count == kRelinkScanFileCap) << count;
    }
}

TEST(RelinkScan, AFolderThatIsNotThereIsOneUnreadableEntry)
{
    const RelinkScanResult scan = scanFolderForRelink(QStringLiteral("/nonexistent/velmora"), readFacts, kGoOn);
    EXPECT_FALSE(scan.foundAnyImage);
    EXPECT_EQ(scan.report.unreadable, 1);
}

// prepareRelinkFromPhotos over real files: a photo moved with its folders is
// found, one still in place keeps its file, and a drive that is gone only
// gets the same places below the new folder.
TEST(RelinkPreparation, DecidesByWhatIsMissing)
{
    using Kind = RelinkOutcome::Kind;
    QTemporaryDir dir;
    const QString root = dir.path();
    const QDateTime taken(QDate(2023, 3, 4), QTime(10, 0));
    writeTestImage(root + QStringLiteral("/new/2023/trip/x.png"), 64, 48, "PNG", taken);
    writeTestImage(root + QStringLiteral("/new/loose.png"), 80, 60, "PNG", taken.addSecs(60));
    writeTestImage(root + QStringLiteral("/kept/y.png"), 64, 48, "PNG");
    touch(root + QStringLiteral("/texts/readme.txt"));
    const LostPhoto moved{1, root + QStringLiteral("/old/2023/trip/x.png"), taken, 64, 48};
    const LostPhoto byTime{2, root + QStringLiteral("/old/z.png"), taken.addSecs(60), 80, 60};
    const LostPhoto present{3, root + QStringLiteral("/kept/y.png"), std::nullopt, 64, 48};
    const QString folder = root + QStringLiteral("/new");

    auto prepare = [&](const QList<LostPhoto>& photos, const QString& where) {
        return *prepareRelinkFromPhotos(photos, where, readFacts, kGoOn);
    };

    EXPECT_EQ(prepare({present}, folder).kind, Kind::NothingLost);
    EXPECT_EQ(prepare({}, folder).kind, Kind::NothingLost);

    const RelinkOutcome some = prepare({moved, byTime, present}, folder);
    ASSERT_EQ(some.kind, Kind::PlanReady);
    EXPECT_EQ(some.plan.matches,
        (QList<RelinkMatch>{
            {1, moved.localPath, folder + QStringLiteral("/2023/trip/x.png"), RelinkConfidence::certain},
            {2, byTime.localPath, folder + QStringLiteral("/loose.png"), RelinkConfidence::probable}}));

    // Everything missing: only the certain match is offered.
    const RelinkOutcome offline = prepare({moved, byTime}, folder);
    ASSERT_EQ(offline.kind, Kind::PlanReady);
    ASSERT_EQ(offline.plan.matches.size(), 1);
    EXPECT_EQ(offline.plan.matches.first().photoId, 1);
    EXPECT_TRUE(offline.plan.unmatched.isEmpty());
    EXPECT_EQ(prepare({byTime}, folder).kind, Kind::DriveOffline);

    EXPECT_EQ(prepare({byTime, present}, root + QStringLiteral("/texts")).kind, Kind::FolderHasNoImages);

    const std::atomic<bool> cancelled{true};
    EXPECT_FALSE(prepareRelinkFromPhotos({byTime, present}, folder, readFacts, cancelled));
}

// The moved folder itself chosen (renamed, every file gone from its old
// place): its photos and passed photos lie directly in it and are found for
// certain, though the drive check trusts nothing else. A folder with nothing
// of theirs still reads as an offline drive.
TEST(RelinkPreparation, AMovedFolderChosenItselfFindsPhotosAndPassedPhotos)
{
    using Kind = RelinkOutcome::Kind;
    using enum RelinkConfidence;
    QTemporaryDir dir;
    const QString root = dir.path();
    const QDateTime taken(QDate(2023, 3, 4), QTime(10, 0));
    const QString album = root + QStringLiteral("/album");
    writeTestImage(album + QStringLiteral("/x.png"), 64, 48, "PNG", taken);
    writeTestImage(album + QStringLiteral("/p.png"), 30, 20, "PNG", taken.addSecs(120));
    writeTestImage(root + QStringLiteral("/other/z.png"), 64, 48, "PNG", taken);
    writeTestImage(root + QStringLiteral("/kept.png"), 10, 10, "PNG");
    const LostPhoto photo{1, root + QStringLiteral("/trip/x.png"), taken, 64, 48};
    const LostPhoto passed{
        9, root + QStringLiteral("/trip/p.png"), taken.addSecs(120), std::nullopt, std::nullopt, RelinkKind::passed};
    const LostPhoto present{3, root + QStringLiteral("/kept.png"), std::nullopt, 10, 10};
    auto prepare = [&](const QList<LostPhoto>& photos, const QString& where) {
        return *prepareRelinkFromPhotos(photos, where, readFacts, kGoOn);
    };

    const RelinkOutcome moved = prepare({photo, passed}, album);
    ASSERT_EQ(moved.kind, Kind::PlanReady);
    EXPECT_EQ(moved.plan.matches,
        (QList<RelinkMatch>{{1, photo.localPath, album + QStringLiteral("/x.png"), certain},
            {9, passed.localPath, album + QStringLiteral("/p.png"), certain, RelinkKind::passed}}));
    EXPECT_EQ(prepare({photo, passed}, root + QStringLiteral("/other")).kind, Kind::DriveOffline);

    // Only a passed photo is lost: there is something to find.
    const RelinkOutcome passedOnly = prepare({present, passed}, album);
    ASSERT_EQ(passedOnly.kind, Kind::PlanReady);
    ASSERT_EQ(passedOnly.plan.matches.size(), 1);
    EXPECT_EQ(passedOnly.plan.matches.first().kind, RelinkKind::passed);
    EXPECT_EQ(prepare({present, passed}, root + QStringLiteral("/other")).plan.unmatched, QList<LostPhoto>{passed});
    const LostPhoto passedHere{
        10, root + QStringLiteral("/kept.png"), std::nullopt, std::nullopt, std::nullopt, RelinkKind::passed};
    EXPECT_EQ(prepare({present, passedHere}, album).kind, Kind::NothingLost);
}
