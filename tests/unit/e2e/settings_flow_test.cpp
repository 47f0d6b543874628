/*
 * Drives the settings screen end to end on a fake platform, with a fresh AppDriver for each test.
 * Data and stored sign-in are put in place before openSettings shows the screen, and picker
 * answers are set before the click that asks for them. Results are then read both from the
 * screen's texts and from what lies behind it: the database, preferences, keychain, written files
 * or the requests a loopback server recorded.
 */
#include "app_driver.h"
#include "core/database/app_database.h"
#include "core/database/sql_connection.h"
#include "core/io/diary_export.h"
#include "core/navigation/router.h"
#include "seeded_store.h"
#include "support/loopback_http_server.h"
#include "support/photo_files.h"
#include "support/test_async.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// Gives an empty string while the item does not exist, so it can be polled inside waitFor before a
// dialog has appeared.
QString textAt(AppDriver& app, const QString& objectName)
{
    QQuickItem* item = app.find(objectName);
    return item ? item->property("text").toString() : QString();
}

// Waits for the query to finish and returns the row's stored path; an id without a row leaves it
// empty.
QString pathOf(AppDatabase& db, qint64 id)
{
    return await(db.run([id](SqlConnection& c) {
        QString path;
        c.select(QStringLiteral("SELECT local_path FROM photos WHERE id = ?"), {id},
            [&](const SqlRow& r) { path = r.text(0); });
        return path;
    }));
}

// Waits for home before pushing the route, so settings opens on top of a loaded screen. Failure
// comes back as false, so callers wrap the call in ASSERT_TRUE to stop there.
bool openSettings(AppDriver& app)
{
    if (!app.waitForItem(QStringLiteral("homeQuilloButton")))
        return false;
    app.services().router()->push(QStringLiteral("/settings"));
    return app.waitForItem(QStringLiteral("settingsContent"));
}

// A file that cannot be opened reads as empty, just like an empty file, so comparing two results
// is not enough to prove that either was read.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The counts, the default look chosen in its panel, and the backup: the one
// written from the settings is byte for byte the command line's.
TEST(SettingsFlow, ShowsTheCountsSetsTheLookAndExports)
{
    AppDriver app;
    AppDatabase& db = *app.services().database();
    // Seeded before the screen opens. Each of the two photos brings one meaning and none is
    // passed, hence the 2, 2 and 0 below.
    seedMonth(db, 2);
    ASSERT_TRUE(openSettings(app));
    EXPECT_EQ(textAt(app, QStringLiteral("settingsPhotoCountValue")), QStringLiteral("2 枚"));
    EXPECT_EQ(textAt(app, QStringLiteral("settingsMeaningCountValue")), QStringLiteral("2 件"));
    EXPECT_EQ(textAt(app, QStringLiteral("settingsPassedCountValue")), QStringLiteral("0 件"));
    EXPECT_EQ(textAt(app, QStringLiteral("settingsVersion")), QStringLiteral("バージョン 9.9.9"));
    EXPECT_EQ(textAt(app, QStringLiteral("settingsDetailLayoutValue")), QStringLiteral("日記風"));

    ASSERT_TRUE(app.click(QStringLiteral("settingsDetailLayout")));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("layoutChoice_album")));
    app.settle(300);
    ASSERT_TRUE(app.click(QStringLiteral("layoutChoice_album")));
    ASSERT_TRUE(app.waitFor(
        [&] { return textAt(app, QStringLiteral("settingsDetailLayoutValue")) == QStringLiteral("貼り紙風"); }));
    // The label alone could change without being saved; this checks that the choice also reached
    // the preferences, as the key "album" and not as the shown text.
    EXPECT_EQ(app.platform().preferences.values.value(QStringLiteral("detail_layout_default")).toString(),
        QStringLiteral("album"));

    QTemporaryDir out;
    // The answer has no extension, yet the file is awaited as "backup.json": the export has to add
    // the suffix itself.
    app.platform().filePicker.saveAnswer = out.filePath(QStringLiteral("backup"));
    ASSERT_TRUE(app.click(QStringLiteral("settingsExport")));
    const QString written = out.filePath(QStringLiteral("backup.json"));
    ASSERT_TRUE(app.waitFor([&] { return QFile::exists(written); }));
    const QString cli = out.filePath(QStringLiteral("cli.json"));
    await(exportDiaryFile(db.filePath(), cli));
    const QByteArray bytes = contentsOf(written);
    EXPECT_EQ(bytes, contentsOf(cli));
    // The UTF-8 byte order mark must come first, which also rules out that the comparison above
    // matched two empty reads. Its three bytes are cut off before parsing, so the parser is given
    // the JSON alone.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    QJsonParseError error{};
    QJsonDocument::fromJson(bytes.mid(3), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError);
}

// One column below 900 wide, the two groups side by side from there.
TEST(SettingsFlow, TwoColumnsFrom900Wide)
{
    AppDriver app;
    ASSERT_TRUE(openSettings(app));
    for (const int width : {850, 950}) {
        app.window()->resize(width, 800);
        app.settle(100);
        QQuickItem* data = app.find(QStringLiteral("settingsDataGroup"));
        QQuickItem* operations = app.find(QStringLiteral("settingsOperationsGroup"));
        ASSERT_TRUE(data && operations);
        // One comparison covers both layouts: at 850 the tops must differ (false == false), at 950
        // they must match (true == true).
        EXPECT_EQ(operations->y() == data->y(), width == 950) << width;
    }
}

// A photo folder moved elsewhere is found again through the dialog.
TEST(SettingsFlow, RelinksAMovedFolder)
{
    AppDriver app;
    AppDatabase& db = *app.services().database();
    QTemporaryDir files;
    // No file is ever written under "old/"; the lost photo's record points there, and the same
    // tail, "2024/march/1.png", exists under "moved/".
    writeTestImage(files.filePath(QStringLiteral("moved/2024/march/1.png")), 400, 300, "PNG");
    writeTestImage(files.filePath(QStringLiteral("still.png")), 400, 300, "PNG");
    const qint64 lost = seedMemory(
        db, files.filePath(QStringLiteral("old/2024/march/1.png")), QDateTime::currentDateTime(), QStringLiteral("海"));
    // This photo is still where its record says, so it must not be counted: the preview below
    // speaks of one photo, not two.
    seedMemory(db, files.filePath(QStringLiteral("still.png")), QDateTime::currentDateTime(), QStringLiteral("山"));
    ASSERT_TRUE(openSettings(app));

    // A folder without photos says so and changes nothing.
    QDir().mkpath(files.filePath(QStringLiteral("texts")));
    app.platform().filePicker.folderAnswer = files.filePath(QStringLiteral("texts"));
    ASSERT_TRUE(app.click(QStringLiteral("settingsRelink")));
    ASSERT_TRUE(app.waitFor([&] {
        return textAt(app, QStringLiteral("relinkMessage"))
            == QStringLiteral("そのフォルダには写真が見つかりませんでした。別のフォルダを選んでみてください。");
    }));
    app.settle(300);
    app.shot(QStringLiteral("relink-failed"));
    ASSERT_TRUE(app.click(QStringLiteral("relinkClose")));
    ASSERT_TRUE(app.waitFor([&] { return app.find(QStringLiteral("photoRelinkDialog")) == nullptr; }));

    app.platform().filePicker.folderAnswer = files.filePath(QStringLiteral("moved"));
    if (qEnvironmentVariableIsSet("VELMORA_E2E_SHOTS")) {
        // Enough copies for the search to last long enough to be seen.
        QDir().mkpath(files.filePath(QStringLiteral("moved/copies")));
        for (int i = 0; i < 4000; ++i) {
            QFile::copy(files.filePath(QStringLiteral("still.png")),
                files.filePath(QStringLiteral("moved/copies/%1.png").arg(i)));
        }
    }
    ASSERT_TRUE(app.click(QStringLiteral("settingsRelink")));
    // A short search may end before it is ever noticed, so missing it is no failure; the result
    // only decides whether a picture is taken.
    const bool searchingSeen = app.waitFor(
        [&] {
            QQuickItem* searching = app.find(QStringLiteral("relinkSearching"));
            return searching && searching->isVisible();
        },
        2000);
    if (searchingSeen)
        app.shot(QStringLiteral("relink-scanning"), 120); // before the search ends
    ASSERT_TRUE(app.waitFor(
        [&] { return textAt(app, QStringLiteral("relinkMessage")) == QStringLiteral("1枚をこの場所に繋ぎます。"); }));
    app.settle(300);
    app.shot(QStringLiteral("relink-preview"));
    ASSERT_TRUE(app.click(QStringLiteral("relinkApply")));
    ASSERT_TRUE(app.waitFor(
        [&] { return textAt(app, QStringLiteral("relinkMessage")) == QStringLiteral("1枚を繋ぎ直しました。"); }));
    app.shot(QStringLiteral("relink-done"));
    // Looked up by the id from seeding, so the existing record itself must have received the new
    // path; an added record would not satisfy this.
    EXPECT_EQ(pathOf(db, lost), files.filePath(QStringLiteral("moved/2024/march/1.png")));
    ASSERT_TRUE(app.click(QStringLiteral("relinkClose")));
    ASSERT_TRUE(app.waitFor([&] { return app.find(QStringLiteral("photoRelinkDialog")) == nullptr; }));
}

// Signed in: the deletion card shows below the groups, asks first, and the
// confirmed deletion reaches the service once and signs the user out here.
TEST(SettingsFlow, DeletesTheAccountOnlyAfterAsking)
{
    // Answers every request with 204 and keeps a record of it, which is how the test counts what
    // was sent.
    LoopbackHttpServer server([](const RecordedRequest&) { return LoopbackHttpServer::send(204); });
    const QString installation = QStringLiteral("00112233445566778899aabbccddeeff");
    // The stored sign-in consists of two tokens and an installation value, the latter placed in
    // both the preferences and the keychain.
    AppDriver app(server.baseUrl(), [&](FakePlatform& platform) {
        platform.preferences.values.insert(QStringLiteral("installation_id"), installation);
        platform.keychain.items.insert(QStringLiteral("velmora.auth.access"), QStringLiteral("a1"));
        platform.keychain.items.insert(QStringLiteral("velmora.auth.refresh"), QStringLiteral("r1"));
        platform.keychain.items.insert(QStringLiteral("velmora.auth.installation"), installation);
    });
    ASSERT_TRUE(openSettings(app));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("settingsDeleteAccountCard")));
    app.shot(QStringLiteral("settings-account-1200"));
    app.window()->resize(799, 800);
    app.settle(300);
    if (QQuickItem* content = app.find(QStringLiteral("settingsContent"))) {
        // Scrolls to the very end: content 1000 high in a view of 800 gives a contentY of 200. It
        // goes back to 0 after the picture.
        content->setProperty("contentY", content->property("contentHeight").toReal() - content->height());
        app.shot(QStringLiteral("settings-account-799"));
        content->setProperty("contentY", 0);
    }
    app.window()->resize(1200, 800);
    app.settle(300);

    ASSERT_TRUE(app.click(QStringLiteral("settingsDeleteAccountCard")));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("accountDeletionConfirm")));
    app.shot(QStringLiteral("settings-account-confirm"));
    ASSERT_TRUE(app.click(QStringLiteral("accountDeletionCancel")));
    ASSERT_TRUE(app.waitFor([&] { return !app.find(QStringLiteral("accountDeletionConfirm")); }));
    app.settle(200);
    // After a pause for any late request, the list must still be empty: neither opening the screen
    // nor cancelling may contact the service. The count of one further down therefore belongs to
    // the confirmed deletion alone.
    EXPECT_TRUE(server.requests.isEmpty());

    ASSERT_TRUE(app.click(QStringLiteral("settingsDeleteAccountCard")));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("accountDeletionConfirmButton")));
    ASSERT_TRUE(app.click(QStringLiteral("accountDeletionConfirmButton")));
    // The card disappearing marks the end of the deletion on screen, so the requests and the
    // stored state are read only after it.
    ASSERT_TRUE(app.waitFor([&] { return !app.find(QStringLiteral("settingsDeleteAccountCard")); }));
    // Must stop the test on a mismatch, because the next lines index the first request and an
    // empty list has none.
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0].method, "DELETE");
    EXPECT_EQ(server.requests[0].path, "/api/accounts/me/");
    EXPECT_FALSE(app.platform().keychain.items.contains(QStringLiteral("velmora.auth.access")));
    EXPECT_FALSE(app.platform().preferences.values.contains(QStringLiteral("account_deletion_cleanup_pending")));
    // Signing out leaves the user on the settings screen.
    EXPECT_TRUE(app.find(QStringLiteral("settingsVersion")));
}
