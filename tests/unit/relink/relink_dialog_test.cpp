/*
 * Drives the relink dialog's model against a real database and real image files, from choosing a
 * folder to the final message. PhotoRelinkDialogModel goes from Scanning to Preview or Failed, and
 * apply() takes it from Preview to Done. The search runs in the background, so the tests wait on
 * the event loop for a stage before they read messages or paths. A photo counts as lost when its
 * row names a path with no file, so the tests set up rows and files separately. The last test
 * checks RelinkPreparationTask, the cancellable run, without a dialog.
 */
#include "core/relink/photo_relink_service.h"
#include "core/relink/relink_preparation_task.h"
#include "core/utils/app_error.h"
#include "features/settings/presentation/photo_relink_dialog_model.h"
#include "support/database_fixture.h"
#include "support/photo_files.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

using Stage = PhotoRelinkDialogModel::Stage;

// Adds photo rows and reads them back straight from the database, so the checks do not rely on
// what the model reports.
class RelinkDialogTest : public DatabaseTest {
protected:
    // Writes the row only, not the file: without a matching writeTestImage the photo is lost. The
    // size is stored as well, since the search can compare it with the files it finds.
    qint64 photoAt(const QString& path, int w, int h)
    {
        const qint64 id = insertPhoto(QString(), path);
        sql(QStringLiteral("UPDATE photos SET width = ?, height = ? WHERE id = ?"), {w, h, id});
        (void)insertMeaning(id, QStringLiteral("海の匂い"), QString());
        return id;
    }
    // The lambda fills a local by reference, which works because await returns only after the
    // query has run. An unknown id gives an empty string.
    QString pathOf(qint64 id)
    {
        QString path;
        await(m_db->run([&](SqlConnection& c) {
            c.select(QStringLiteral("SELECT local_path FROM photos WHERE id = ?"), {id},
                [&](const SqlRow& r) { path = r.text(0); });
        }));
        return path;
    }
    // With several meanings the last row read would win; photoAt adds exactly one.
    QString bodyOf(qint64 id)
    {
        QString body;
        await(m_db->run([&](SqlConnection& c) {
            c.select(QStringLiteral("SELECT body FROM meanings WHERE photo_id = ?"), {id},
                [&](const SqlRow& r) { body = r.text(0); });
        }));
        return body;
    }
    // Keeps the event loop running for up to 10 seconds and returns false if the stage is not
    // reached, so callers assert on the result.
    static bool waitForStage(PhotoRelinkDialogModel& model, Stage stage)
    {
        return QTest::qWaitFor([&] { return model.stage() == stage; }, 10000);
    }
};

} // namespace

// A folder tree moved elsewhere is found again and every memory follows it;
// the words stay as they were.
TEST_F(RelinkDialogTest, AMovedTreeRelinksThroughTheDialog)
{
    QTemporaryDir files;
    const QString root = files.path();
    QList<qint64> ids;
    for (int i = 0; i < 3; ++i) {
        // i % 2 puts p0 and p2 in trip0 and p1 in trip1. The width of 40 + i gives each image its
        // own size.
        const QString name = QStringLiteral("/2024/trip%1/p%2.png").arg(i % 2).arg(i);
        writeTestImage(root + QStringLiteral("/moved") + name, 40 + i, 30, "PNG");
        ids.append(photoAt(root + QStringLiteral("/photos") + name, 40 + i, 30));
    }
    // This photo has its file, so it is not lost and its path must survive the relink. It also
    // keeps the search from finding every photo missing, a case that is judged more strictly.
    const qint64 stays = photoAt(root + QStringLiteral("/here.png"), 10, 10);
    writeTestImage(root + QStringLiteral("/here.png"), 10, 10, "PNG");

    // The model keeps a pointer to the service, so the service is declared first and outlives it.
    PhotoRelinkService service(*m_db);
    PhotoRelinkDialogModel model(&service);
    EXPECT_EQ(model.stage(), Stage::Scanning);
    model.start(root + QStringLiteral("/moved"));
    ASSERT_TRUE(waitForStage(model, Stage::Preview));
    EXPECT_EQ(model.message(), QStringLiteral("3枚をこの場所に繋ぎます。"));
    EXPECT_TRUE(model.canApply());
    EXPECT_EQ(pathOf(ids[0]), root + QStringLiteral("/photos/2024/trip0/p0.png")); // nothing written yet

    model.apply();
    // Checked before the event loop runs again, so apply() itself must block closing, not a later
    // signal.
    EXPECT_FALSE(model.closable());
    model.close(); // ignored while applying
    EXPECT_FALSE(model.closed());
    ASSERT_TRUE(waitForStage(model, Stage::Done));
    EXPECT_EQ(model.message(), QStringLiteral("3枚を繋ぎ直しました。"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pathOf(ids[i]), root + QStringLiteral("/moved/2024/trip%1/p%2.png").arg(i % 2).arg(i));
        EXPECT_EQ(bodyOf(ids[i]), QStringLiteral("海の匂い"));
    }
    EXPECT_EQ(pathOf(stays), root + QStringLiteral("/here.png"));
}

// The moved folder chosen itself, renamed: every photo of it lies directly in
// it and its old place is gone. Its memories and the photo passed in it are
// re-pointed together, and the messages count the passed photo.
TEST_F(RelinkDialogTest, ARenamedFolderChosenItselfRelinksPhotosAndPassedPhotos)
{
    QTemporaryDir files;
    const QString root = files.path();
    const QDateTime taken(QDate(2024, 6, 1), QTime(9, 0));
    // A PNG gives no EXIF time, so the file time set here serves as the time the photo was taken.
    writeTestImage(root + QStringLiteral("/album/a.png"), 40, 30, "PNG", taken);
    writeTestImage(root + QStringLiteral("/album/b.png"), 41, 30, "PNG", taken.addDays(1));
    const qint64 first = photoAt(root + QStringLiteral("/trip/a.png"), 40, 30);
    const qint64 second = photoAt(root + QStringLiteral("/trip/b.png"), 41, 30);
    sql(QStringLiteral("UPDATE photos SET taken_at = ? WHERE id = ?"), {taken.toSecsSinceEpoch(), first});
    // b is both a memory and a passed photo under one old path. Its photos row gets no taken-at;
    // only this one has it.
    sql(QStringLiteral("INSERT INTO passed_photos (local_path, taken_at) VALUES (?, ?)"),
        {root + QStringLiteral("/trip/b.png"), taken.addDays(1).toSecsSinceEpoch()});
    writeTestImage(root + QStringLiteral("/album/c.png"), 50, 30, "PNG", taken.addDays(2));
    // c was only passed and has no photos row, so it must be found through passed_photos alone.
    sql(QStringLiteral("INSERT INTO passed_photos (local_path, taken_at) VALUES (?, ?)"),
        {root + QStringLiteral("/trip/c.png"), taken.addDays(2).toSecsSinceEpoch()});

    PhotoRelinkService service(*m_db);
    PhotoRelinkDialogModel model(&service);
    model.start(root + QStringLiteral("/album"));
    ASSERT_TRUE(waitForStage(model, Stage::Preview)) << qPrintable(model.message());
    // a, b and c make three. Only c counts as passed, because b's pass shares its path with a
    // memory and is not counted again.
    EXPECT_EQ(model.message(), QStringLiteral("3枚をこの場所に繋ぎます。うち1枚は「また今度」にした写真です。"));
    model.apply();
    ASSERT_TRUE(waitForStage(model, Stage::Done));
    EXPECT_EQ(model.message(), QStringLiteral("3枚を繋ぎ直しました。うち1枚は「また今度」にした写真です。"));
    EXPECT_EQ(pathOf(first), root + QStringLiteral("/album/a.png"));
    EXPECT_EQ(pathOf(second), root + QStringLiteral("/album/b.png"));
    EXPECT_EQ(bodyOf(first), QStringLiteral("海の匂い"));
    // The pass sharing b's old path went with b; c's own was re-pointed.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM passed_photos WHERE local_path LIKE '%/album/%'")), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM passed_photos WHERE local_path LIKE '%/trip/%'")), 0);
}

// A place another photo took while the preview was up is skipped, and the
// done message says so.
TEST_F(RelinkDialogTest, APlaceTakenMeanwhileIsSkipped)
{
    QTemporaryDir files;
    const QString root = files.path();
    writeTestImage(root + QStringLiteral("/new/a/x.png"), 40, 30, "PNG");
    writeTestImage(root + QStringLiteral("/kept.png"), 10, 10, "PNG");
    const qint64 lostId = photoAt(root + QStringLiteral("/old/a/x.png"), 40, 30);
    // One photo still in place, so that the old location does not look like a drive that is gone.
    photoAt(root + QStringLiteral("/kept.png"), 10, 10);

    PhotoRelinkService service(*m_db);
    PhotoRelinkDialogModel model(&service);
    model.start(root + QStringLiteral("/new"));
    ASSERT_TRUE(waitForStage(model, Stage::Preview));
    // Takes the very path the finished plan points to. The plan is not made again, so the conflict
    // has to be noticed while applying.
    const qint64 other = insertPhoto(QString(), root + QStringLiteral("/new/a/x.png"));
    ASSERT_GT(other, 0);
    model.apply();
    // Ends in Done, not Failed, even though nothing was linked; the message carries the result.
    ASSERT_TRUE(waitForStage(model, Stage::Done));
    EXPECT_EQ(model.message(), QStringLiteral("繋ぎ直せる写真はありませんでした。1枚は別の綴りにもう繋がっています。"));
    EXPECT_EQ(pathOf(lostId), root + QStringLiteral("/old/a/x.png"));
}

TEST_F(RelinkDialogTest, SaysWhyThereIsNothingToApply)
{
    QTemporaryDir files;
    const QString root = files.path();
    QDir().mkpath(root + QStringLiteral("/texts"));
    // Opening for writing creates the file, so the folder is not empty but holds no image.
    QFile note(root + QStringLiteral("/texts/a.txt"));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    writeTestImage(root + QStringLiteral("/kept.png"), 10, 10, "PNG");
    photoAt(root + QStringLiteral("/kept.png"), 10, 10);

    struct Case {
        const char* folder;
        const char* message;
    };
    PhotoRelinkService service(*m_db);
    {
        PhotoRelinkDialogModel model(&service);
        model.start(root + QStringLiteral("/texts"));
        ASSERT_TRUE(waitForStage(model, Stage::Failed));
        // The folder has no images either, but with no photo lost that is the reason given.
        EXPECT_EQ(model.message(), QStringLiteral("見失っている写真はありません。"));
    }
    // A row without a file: now something is lost, and the same folder fails for its lack of
    // images instead.
    photoAt(root + QStringLiteral("/gone.png"), 10, 10);
    {
        PhotoRelinkDialogModel model(&service);
        model.start(root + QStringLiteral("/texts"));
        ASSERT_TRUE(waitForStage(model, Stage::Failed));
        EXPECT_EQ(model.message(),
            QStringLiteral("そのフォルダには写真が見つかりませんでした。別のフォルダを選んでみてください。"));
        EXPECT_FALSE(model.canApply());
    }
}

// "やめる" while searching closes at once; the search's late answer changes
// nothing and nothing is written.
TEST_F(RelinkDialogTest, CancellingWhileSearchingDropsTheAnswer)
{
    QTemporaryDir files;
    const QString root = files.path();
    writeTestImage(root + QStringLiteral("/new/a/x.png"), 40, 30, "PNG");
    const qint64 lostId = photoAt(root + QStringLiteral("/old/a/x.png"), 40, 30);
    writeTestImage(root + QStringLiteral("/kept.png"), 10, 10, "PNG");
    photoAt(root + QStringLiteral("/kept.png"), 10, 10);

    // Shared between the test and the thread that reads the files, hence atomic. Declared before
    // the service, they outlive the reader that refers to them.
    std::atomic<bool> reading{false};
    std::atomic<bool> release{false};
    // Stands in for the file reader and holds the search until release is set. It has to run off
    // the test's thread, or the wait below could never set release.
    PhotoRelinkService service(*m_db, [&](const QStringList& paths) {
        reading = true;
        while (!release)
            QThread::msleep(2);
        return readPhotoFactsSync(paths);
    });
    PhotoRelinkDialogModel model(&service);
    QSignalSpy closing(&model, &PhotoRelinkDialogModel::closeRequested);
    model.start(root + QStringLiteral("/new"));
    // Makes sure that the search is under way before closing, so the cancel does not simply come
    // before it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reading.load(); }, 10000));
    model.close();
    EXPECT_TRUE(model.closed());
    EXPECT_EQ(closing.count(), 1);
    // Lets the reader finish; without this its thread would wait forever.
    release = true;
    // That nothing happens can only be seen by waiting: this gives the late answer time to arrive.
    QTest::qWait(200);
    // A late answer that got through would have moved the stage on to Preview.
    EXPECT_EQ(model.stage(), Stage::Scanning);
    EXPECT_EQ(pathOf(lostId), root + QStringLiteral("/old/a/x.png"));
}

// The task runs once, answers nothing once cancelled even when the work
// still finishes, and passes the work's error on.
TEST(RelinkPreparationTask, RunsOnceAndDropsLateAnswers)
{
    {
        RelinkPreparationTask task;
        const auto outcome = await(task.run([](const std::atomic<bool>&) { return std::optional(RelinkOutcome{}); }));
        EXPECT_TRUE(outcome);
        // A finished task is used up: a second run throws instead of starting the work again.
        EXPECT_THROW(
            await(task.run([](const std::atomic<bool>&) { return std::optional(RelinkOutcome{}); })), StateError);
    }
    {
        RelinkPreparationTask task;
        std::atomic<bool> started{false};
        std::atomic<bool> sawCancel{false};
        // await blocks this function, so the cancel is queued first and runs from the event loop
        // that await keeps going. It waits for the work to start, so that a running task is
        // cancelled.
        QTimer::singleShot(0, &task, [&] {
            (void)QTest::qWaitFor([&] { return started.load(); }, 5000);
            task.cancel();
        });
        // The work sees the cancel but still returns a full plan, so an empty outcome shows that
        // the task dropped it.
        const auto outcome = await(task.run([&](const std::atomic<bool>& cancelled) {
            started = true;
            while (!cancelled)
                QThread::msleep(1);
            sawCancel = true;
            return std::optional(RelinkOutcome{RelinkOutcome::Kind::PlanReady, {}, {}});
        }));
        EXPECT_FALSE(outcome);
        // await may return before the work has ended. The work refers to started and sawCancel, so
        // the test waits for it before they go out of scope.
        EXPECT_TRUE(QTest::qWaitFor([&] { return sawCancel.load(); }, 5000));
        QTest::qWait(50); // the late answer arrives and is dropped
    }
    {
        RelinkPreparationTask task;
        // The return type is written out because a body that only throws would be deduced as void.
        // The error has to reach the caller through await.
        EXPECT_THROW(await(task.run([](const std::atomic<bool>&) -> std::optional<RelinkOutcome> {
            throw StateError(QStringLiteral("broken"));
        })),
            StateError);
    }
}
