/*
 * Covers the housekeeping done at program start: removing leftover export files, sorting photos by
 * whether their file still exists, and the StartupMaintenance run that opens the database and then
 * sweeps. The two sweeps are called directly on temporary folders. The run is observed from
 * outside, through its signals, its error text and the files it leaves, with the store missing,
 * current, older or failing to open.
 */
#include "core/database/app_database.h"
#include "core/database/sql_connection.h"
#include "core/io/export_scratch.h"
#include "core/maintenance/local_photo_sweep.h"
#include "core/maintenance/startup_maintenance.h"
#include "support/temp_files.h"
#include "support/test_async.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::await;

namespace {

// Creates a file with one byte in it. The sweeps go by name and existence, so the content is of no
// interest.
void touch(const QString& path)
{
    velmora::testing::writeFile(path, "x");
}

TEST(ExportScratchSweep, DeletesOnlyLeftoverExportFiles)
{
    QTemporaryDir support;
    EXPECT_EQ(sweepExportScratch(support.path()), 0); // no scratch folder

    QDir dir(support.path());
    // The folder's name begins like that of an export file. It must survive with its content, so
    // the sweep has to tell files from folders and stay on the top level.
    ASSERT_TRUE(dir.mkpath(QStringLiteral("export_scratch/velmora_export_folder")));
    const QString scratch = support.filePath(QStringLiteral("export_scratch"));
    touch(scratch + QStringLiteral("/velmora_export_1.json"));
    touch(scratch + QStringLiteral("/velmora_export_2.json.tmp"));
    touch(scratch + QStringLiteral("/notes.txt"));
    touch(scratch + QStringLiteral("/velmora_export_folder/velmora_export_3.json"));

    // The finished file and the .tmp one are counted. notes.txt has another name, and the third
    // export file lies one folder down.
    EXPECT_EQ(sweepExportScratch(support.path()), 2);
    EXPECT_FALSE(QFile::exists(scratch + QStringLiteral("/velmora_export_1.json")));
    EXPECT_TRUE(QFile::exists(scratch + QStringLiteral("/notes.txt")));
    EXPECT_TRUE(QFile::exists(scratch + QStringLiteral("/velmora_export_folder/velmora_export_3.json")));
}

TEST(LocalPhotoSweep, SortsPhotosByWhetherTheirFileExists)
{
    QTemporaryDir dir;
    const QString present = dir.filePath(QStringLiteral("here.jpg"));
    touch(present);
    const LostPhoto gone1{1, dir.filePath(QStringLiteral("gone1.jpg")), {}, {}, {}};
    // Only this record has numbers in its last two fields, so the comparison also shows that a
    // lost photo is passed on whole.
    const LostPhoto gone2{2, dir.filePath(QStringLiteral("gone2.jpg")), {}, 10, 20};
    const LostPhoto gone3{3, dir.filePath(QStringLiteral("gone3.jpg")), {}, {}, {}};
    const LostPhoto here{4, present, {}, {}, {}};

    struct Case {
        const char* name;
        QList<LostPhoto> photos;
        LocalPhotoSweepResult expected;
    };
    // When every file is missing, as with an unplugged drive, the result names no lost photo and
    // sets the flag instead. One existing file is enough to change that: gone1, here, gone2 gives
    // two lost photos, one present path and false.
    const std::vector<Case> cases = {
        {"empty", {}, {}},
        {"all missing", {gone1, gone2, gone3}, {{}, {}, true}},
        {"some missing", {gone1, here, gone2}, {{gone1, gone2}, {present}, false}},
        {"all present", {here}, {{}, {present}, false}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(sweepMissingLocalPhotos(test.photos), test.expected);
    }
}

TEST(StartupMaintenanceRun, OpensTheDatabaseThenSweeps)
{
    QTemporaryDir support;
    QDir(support.path()).mkpath(QStringLiteral("export_scratch"));
    touch(support.filePath(QStringLiteral("export_scratch/velmora_export_9.json")));
    const QString path = support.filePath(QStringLiteral("velmora.sqlite"));
    AppDatabase db(path);
    StartupMaintenance maintenance(db, support.path());
    QSignalSpy finished(&maintenance, &StartupMaintenance::finishedChanged);
    await(maintenance.run());
    EXPECT_TRUE(maintenance.isFinished());
    EXPECT_TRUE(maintenance.error().isEmpty());
    EXPECT_EQ(finished.count(), 1);
    // The test does not open the database itself, so the file is there because the run did it.
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(support.filePath(QStringLiteral("export_scratch/velmora_export_9.json"))));
}

TEST(StartupMaintenanceRun, AFailedOpenFailsTheValue)
{
    QTemporaryDir support;
    // The callback gets the raw handle while the store is being opened. Throwing from it produces
    // a failed open without needing a damaged file.
    AppDatabase db(support.filePath(QStringLiteral("velmora.sqlite")),
        [](sqlite3*) { throw AppError(QStringLiteral("cannot open")); });
    StartupMaintenance maintenance(db, support.path());
    EXPECT_THROW(await(maintenance.run()), AppError);
    // The failure is reported twice, as an exception to the awaiting caller and as kept text. The
    // run still counts as finished, so a screen waiting for that flag does not wait forever.
    EXPECT_TRUE(maintenance.isFinished());
    EXPECT_EQ(maintenance.error(), QStringLiteral("cannot open"));
}

// An older store says it is being upgraded while the run lasts; a current or
// a new one never does.
TEST(StartupMaintenanceRun, SaysSoWhileAnOlderStoreIsUpgraded)
{
    struct Case {
        const char* name;
        int version; // 0: no file yet
        bool upgrading;
    };
    for (const Case c : {Case{"new", 0, false}, Case{"current", 18, false}, Case{"older", 17, true}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir support;
        const QString path = support.filePath(QStringLiteral("velmora.sqlite"));
        if (c.version > 0) {
            // The first opening creates a store at version 18, then the number is overwritten.
            // Closing it at the end of the scope matters, because the version is looked at when
            // the store is opened again below.
            AppDatabase db(path);
            await(db.run(
                [&](SqlConnection& sql) { sql.execute(QStringLiteral("PRAGMA user_version = %1").arg(c.version)); }));
        }
        AppDatabase db(path);
        StartupMaintenance maintenance(db, support.path());
        QList<bool> seen;
        // Stores the value at the moment of each signal, so the list holds the order of changes.
        // An empty list means the signal was not sent at all, not even with false.
        QObject::connect(&maintenance, &StartupMaintenance::upgradingChanged, [&] { seen << maintenance.upgrading(); });
        await(maintenance.run());
        const QList<bool> expected = c.upgrading ? QList<bool>{true, false} : QList<bool>{};
        EXPECT_EQ(seen, expected);
        EXPECT_FALSE(maintenance.upgrading());
        EXPECT_TRUE(maintenance.error().isEmpty());
    }
}

} // namespace
