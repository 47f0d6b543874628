/*
 * Drives the settings page model through its load, its retry after a failure and its one-off
 * notices. Each test passes in only the collaborators it needs. Loading is asynchronous, so a test
 * calls reload, waits until loading turns false and only then reads counts or the error; notices
 * arrive through the notify signal instead.
 */
#include "core/platform/browser_launcher.h"
#include "features/settings/presentation/settings_page_model.h"
#include "support/database_fixture.h"
#include "support/fake_platform.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

class SettingsPageTest : public DatabaseTest {};

// Keeps events running while it polls, and returns false after 10 seconds. It relies on reload
// setting loading before it returns; otherwise a second wait would end at once and the test would
// read the old counts.
bool waitLoaded(const SettingsPageModel& model)
{
    return QTest::qWaitFor([&] { return !model.loading(); }, 10000);
}

} // namespace

// A photo with two meanings and a reaction is one photo and three memories;
// the counts are read when the page loads and again on reload only.
TEST_F(SettingsPageTest, CountsWhatWasWritten)
{
    const qint64 photo = insertPhoto(QString(), QStringLiteral("/p/a.jpg"));
    (void)insertMeaning(photo, QStringLiteral("朝"), QString());
    (void)insertMeaning(photo, QStringLiteral("夜"), QStringLiteral("calm"));
    (void)insertMeaning(photo, QString(), QStringLiteral("happy"));
    sql(QStringLiteral("INSERT INTO passed_photos (local_path) VALUES ('/p/b.jpg')"));
    FakePackageInfo package;

    SettingsPageModel model({.database = m_db.get(), .packageInfo = &package});
    EXPECT_TRUE(model.loading());
    model.reload();
    ASSERT_TRUE(waitLoaded(model));
    EXPECT_EQ(model.errorMessage(), QString());
    EXPECT_EQ(model.photoCount(), 1);
    EXPECT_EQ(model.meaningCount(), 3);
    EXPECT_EQ(model.passedCount(), 1);
    EXPECT_EQ(model.appVersion(), QStringLiteral("9.9.9"));
    // The rows show each number with its unit.
    EXPECT_EQ(model.photoCountText(), QStringLiteral("1 枚"));
    EXPECT_EQ(model.meaningCountText(), QStringLiteral("3 件"));
    EXPECT_EQ(model.passedCountText(), QStringLiteral("1 件"));
    EXPECT_EQ(model.versionText(), QStringLiteral("バージョン 9.9.9"));
    // Nothing stored: pages open as letters.
    EXPECT_EQ(model.defaultLayout(), QStringLiteral("letter"));
    EXPECT_EQ(model.defaultLayoutLabel(), QStringLiteral("日記風"));

    // The table now holds two passed photos while the model still reports 1; the second reload
    // brings it to 2.
    sql(QStringLiteral("INSERT INTO passed_photos (local_path) VALUES ('/p/c.jpg')"));
    settle();
    EXPECT_EQ(model.passedCount(), 1);
    model.reload();
    ASSERT_TRUE(waitLoaded(model));
    EXPECT_EQ(model.passedCount(), 2);
}

// A store that cannot be read shows the error and "再試行"; a page closed
// while loading is left alone.
TEST(SettingsPage, AFailedLoadSaysSoAndAClosedPageIsLeftAlone)
{
    // Both dir and broken are declared outside the blocks, so they outlive the models that point
    // to the store.
    QTemporaryDir dir;
    AppDatabase broken(dir.path()); // a folder: it never opens
    {
        SettingsPageModel model({.database = &broken});
        model.reload();
        ASSERT_TRUE(waitLoaded(model));
        EXPECT_EQ(model.errorMessage(), QStringLiteral("読み込みに失敗しました。時間をおいてお試しください。"));
        QSignalSpy changes(&model, &SettingsPageModel::changed);
        // A retry clears the old error at once, while loading, and the message returns when the
        // store fails again.
        model.reload();
        EXPECT_TRUE(model.loading());
        EXPECT_EQ(model.errorMessage(), QString());
        ASSERT_TRUE(waitLoaded(model));
        EXPECT_FALSE(model.errorMessage().isEmpty());
    }
    {
        // Allocated by hand so that it can be deleted straight after reload starts. The wait then
        // runs events for 100 ms, giving a late result time to arrive with the model gone; the
        // test passes by getting through this without a crash.
        auto* model = new SettingsPageModel({.database = &broken});
        model->reload();
        delete model;
        QTest::qWait(100);
    }
}

TEST(SettingsPage, SaysWhenTheCacheIsClearedAndTheBrowserFails)
{
    FakeUrlOpener opener;
    opener.succeed = false;
    BrowserLauncher browser(&opener);
    int cleared = 0;
    SettingsPageModel model({.browser = &browser,
        .privacyPolicyUrl = QStringLiteral("https://example.invalid/privacy"),
        .clearImageCache = [&] { ++cleared; }});
    // Connected before either action, since a spy records only signals emitted after it exists.
    // The cache callback has run by the time clearImageCache returns, but the browser's failure
    // has to be waited for.
    QSignalSpy notes(&model, &SettingsPageModel::notify);
    model.clearImageCache();
    EXPECT_EQ(cleared, 1);
    model.openPrivacyPolicy();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notes.count() == 2; }, 5000));
    // The flag after the text is false for the success notice and true for the failure.
    EXPECT_EQ(notes.at(0), (QVariantList{QStringLiteral("画像キャッシュを削除しました"), false}));
    EXPECT_EQ(notes.at(1), (QVariantList{QStringLiteral("ブラウザを開けませんでした"), true}));
}
