/*
 * Drives the mode select and photo picker models against a real test database and a fake platform.
 * A test sets what the fake picker or grant store will answer, calls the model, then runs the
 * event loop until a state or signal shows that the work has ended. The outcome is read from the
 * model, its signals and the log of platform calls. Spies are connected before the call, since the
 * work may finish inside it.
 */
#include "features/quillo/data/quillo_store_calls.h"
#include "features/quillo/presentation/photo_picker_model.h"
#include "features/quillo/presentation/quillo_mode_select_model.h"
#include "support/database_fixture.h"
#include "support/fake_platform.h"
#include "support/photo_files.h"
#include "support/temp_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace velmora;
using velmora::testing::await;

namespace {

// Owns the fake platform and the temporary folder that the tests point the models at. The database
// comes from the base fixture, whose SetUp must run first.
class ScreenModelsTest : public velmora::testing::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(m_files.isValid());
    }
    // A template because both models take the same four services. The models get plain pointers to
    // members of the fixture, so a model must not outlive its test; the tests keep them as local
    // variables.
    template <class Model> void wire(Model& model)
    {
        model.setServices(m_db.get(), &m_platform.filePicker, &m_platform.persistentAccess, &m_platform.preferences);
    }
    [[nodiscard]] qsizetype calls(const QString& call) const { return m_platform.log.calls.count(call); }

    velmora::testing::FakePlatform m_platform;
    QTemporaryDir m_files;
};

TEST_F(ScreenModelsTest, ResumeOffersOnlyAFolderThatStillExists)
{
    const QString kept = m_files.filePath(QStringLiteral("kept"));
    const QString gone = m_files.filePath(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkpath(kept));
    // The empty case must come first. It saves nothing and relies on no path having been stored,
    // while the later cases each save over the one before. The folder "gone" is never created, so
    // its stored path must not be offered.
    const struct {
        QString stored;
        QString offered;
    } cases[] = {{QString(), QString()}, {kept, kept}, {gone, QString()}};
    for (const auto& c : cases) {
        if (!c.stored.isEmpty())
            await(saveLastFolderPath(*m_db, c.stored));
        QuilloModeSelectModel model;
        wire(model);
        model.load();
        // load() reports loading before it returns, so the wait below can't end before the read
        // has begun.
        EXPECT_TRUE(model.loading());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !model.loading(); }));
        EXPECT_EQ(model.lastFolderPath(), c.offered) << c.stored.toStdString();
    }
}

TEST_F(ScreenModelsTest, ResumeSubtitleIsTheLastPathSegment)
{
    // Both kinds of slash separate segments on every platform, and the last one of either kind
    // counts: "/home/me/mixed\dir" gives "dir". A path that ends in a slash gives an empty
    // segment, not the folder before it.
    const struct {
        const char* path;
        const char* segment;
    } cases[] = {{"/home/me/Pictures/Trip", "Trip"}, {"C:\\Photos\\2024", "2024"}, {"/home/me/mixed\\dir", "dir"},
        {"/home/me/Trip/", ""}, {"Trip", "Trip"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(QuilloModeSelectModel::lastPathSegment(QString::fromUtf8(c.path)), QString::fromUtf8(c.segment))
            << c.path;
}

TEST_F(ScreenModelsTest, CancelledFolderPickLeavesTheCardsEnabled)
{
    QuilloModeSelectModel model;
    wire(model);
    QSignalSpy chosen(&model, &QuilloModeSelectModel::folderChosen);
    // No folderAnswer is set yet, which the fake picker treats as a cancelled dialog. The model
    // must stop picking, send no folder and ask for no grant.
    model.pickFolder();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.picking(); }));
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(calls(QStringLiteral("picker.folder")), 1);
    EXPECT_FALSE(m_platform.log.contains(QStringLiteral("grant.create")));

    // A second pick is possible afterwards.
    const QString folder = m_files.path();
    m_platform.filePicker.folderAnswer = folder;
    model.pickFolder();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chosen.isEmpty(); }));
    EXPECT_FALSE(model.picking());
    EXPECT_EQ(chosen.first().first().toString(), folder);
    EXPECT_TRUE(m_platform.log.contains(QStringLiteral("grant.create ") + folder));
    // The grant was written before the session is started.
    EXPECT_TRUE(m_platform.preferences.values.contains(QStringLiteral("macos_security_scoped_bookmarks")));
}

TEST_F(ScreenModelsTest, RefusedGrantStillStartsTheSession)
{
    QuilloModeSelectModel model;
    wire(model);
    // Keeping access to the folder is refused, but the folder itself was chosen, so the session
    // must still start with it.
    m_platform.persistentAccess.refuseCreate = true;
    m_platform.filePicker.folderAnswer = m_files.path();
    QSignalSpy chosen(&model, &QuilloModeSelectModel::folderChosen);
    model.pickFolder();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chosen.isEmpty(); }));
    EXPECT_FALSE(model.picking());
}

TEST_F(ScreenModelsTest, UnreadablePickShowsTheErrorAndPickingAgainOpensThePicker)
{
    const QString empty = m_files.filePath(QStringLiteral("empty.png"));
    velmora::testing::writeFile(empty);
    // The pick itself succeeds here; it is the reading of the image afterwards that fails. The two
    // lead to different results, since no picked file closes the picker while an unreadable one
    // shows an error.
    m_platform.filePicker.fileAnswer = empty;

    PhotoPickerModel model;
    wire(model);
    QSignalSpy ready(&model, &PhotoPickerModel::photoReady);
    QSignalSpy closed(&model, &PhotoPickerModel::closeRequested);
    // The read may finish inside pick() when the file is tiny: record what
    // each change said instead of reading the state right after the call.
    bool sawRunning = false;
    QObject::connect(&model, &PhotoPickerModel::changed, [&] { sawRunning = sawRunning || model.running(); });
    model.pick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.running(); }));
    EXPECT_TRUE(sawRunning);
    EXPECT_TRUE(model.failed());
    EXPECT_EQ(
        model.failureMessage(), QStringLiteral("この画像は読み込めませんでした。\n別の画像を選び直してください。"));
    EXPECT_TRUE(ready.isEmpty());
    EXPECT_TRUE(closed.isEmpty());
    // The grant is asked for even though the image can't be read.
    EXPECT_TRUE(m_platform.log.contains(QStringLiteral("grant.create ") + empty));

    // Choosing again clears the error and opens the picker a second time.
    const QString good = m_files.filePath(QStringLiteral("good.png"));
    velmora::testing::writeTestImage(good, 40, 30, "PNG");
    m_platform.filePicker.fileAnswer = good;
    model.pick();
    // Checked right after pick() with no wait: the old error must go at once, before the new image
    // has been read.
    EXPECT_FALSE(model.failed());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ready.isEmpty(); }));
    EXPECT_EQ(calls(QStringLiteral("picker.file")), 2);
    // The photo travels through the signal as a QVariant, so it is unpacked to check the path and
    // the 40 by 30 size written above.
    const auto photo = ready.first().first().value<NewPhotoData>();
    EXPECT_EQ(photo.localPath, good);
    EXPECT_EQ(photo.width, 40);
    EXPECT_EQ(photo.height, 30);
    EXPECT_FALSE(model.failed());
    EXPECT_EQ(model.failureMessage(), QString());
    EXPECT_FALSE(model.running());
}

TEST_F(ScreenModelsTest, NoPickedFileClosesThePicker)
{
    // A missing answer and an empty path mean the same to the model: close, without an error.
    for (const std::optional<QString>& answer : {std::optional<QString>(), std::optional<QString>(QString())}) {
        m_platform.filePicker.fileAnswer = answer;
        PhotoPickerModel model;
        wire(model);
        QSignalSpy closed(&model, &PhotoPickerModel::closeRequested);
        model.pick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closed.isEmpty(); }));
        EXPECT_FALSE(model.failed());
        EXPECT_FALSE(model.running());
    }
}

TEST_F(ScreenModelsTest, SavedMessageCountsTheMemories)
{
    // Photos alone would not count, so each one gets a meaning. The two memories then give the "2"
    // in the message.
    ASSERT_GT(insertMeaning(insertPhoto(QString(), QStringLiteral("/p/a.jpg")), QStringLiteral("a"), QString()), 0);
    ASSERT_GT(insertMeaning(insertPhoto(QString(), QStringLiteral("/p/b.jpg")), QStringLiteral("b"), QString()), 0);
    PhotoPickerModel model;
    wire(model);
    QSignalSpy message(&model, &PhotoPickerModel::savedMessageReady);
    model.announceSaved();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !message.isEmpty(); }));
    EXPECT_EQ(message.first().first().toString(), QStringLiteral("2つ目の記憶を綴じた"));
}

} // namespace

TEST_F(ScreenModelsTest, RefreshReadsTheLastFolderAgainWithoutHidingTheCards)
{
    QuilloModeSelectModel model;
    wire(model);
    model.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.loading(); }));
    EXPECT_EQ(model.lastFolderPath(), QString());

    // A session over a folder ran since the screen was made.
    await(saveLastFolderPath(*m_db, m_files.path()));
    model.refresh();
    // Unlike load(), refresh() leaves loading false, so the cards stay visible. The wait therefore
    // has to watch the path itself, as loading would tell nothing.
    EXPECT_FALSE(model.loading());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.lastFolderPath() == m_files.path(); }));
}
