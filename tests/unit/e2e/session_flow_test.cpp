#include "app_driver.h"
#include "core/database/app_database.h"
#include "core/navigation/router.h"
#include "core/photo/photo_image_provider.h"
#include "support/photo_files.h"
#include "support/test_async.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

qint64 scalar(AppDatabase& db, const QString& sql)
{
    return await(db.run([sql](SqlConnection& c) { return c.selectInteger(sql).value_or(-1); }));
}

QString positionText(AppDriver& app)
{
    QQuickItem* text = app.find(QStringLiteral("quilloPositionText"));
    return text ? text->property("text").toString() : QString();
}

// From home through the mode selection to a folder of five generated photos
// and on to the all-done view, with real clicks and key presses: write one,
// react and undo, react, pass, step back and forth. Then the store is checked
// and a second session over the folder offers only what is left.
TEST(SessionFlow, FolderSessionByKeyboard)
{
    QTemporaryDir folder;
    writeSessionPhotos(folder.path(), 5);

    AppDriver app;
    AppDatabase& db = *app.services().database();
    // Home → "/quillo" → the folder card; the folder picker answers our folder.
    ASSERT_TRUE(app.startFolderSession(folder.path()));
    ASSERT_EQ(positionText(app), QStringLiteral("1 / 5"));
    app.shot(QStringLiteral("stage_undecided"));

    // 1: react with a mood, then stamp it again to undo; pass with Space.
    ASSERT_TRUE(app.click(QStringLiteral("moodChip_happy")));
    ASSERT_TRUE(app.waitFor([&] { return scalar(db, QStringLiteral("SELECT COUNT(*) FROM meanings")) == 1; }));
    ASSERT_TRUE(app.click(QStringLiteral("moodChip_happy")));
    ASSERT_TRUE(app.waitFor([&] { return scalar(db, QStringLiteral("SELECT COUNT(*) FROM meanings")) == 0; }));
    app.key(Qt::Key_Space);
    ASSERT_TRUE(app.waitFor([&] { return positionText(app) == QStringLiteral("2 / 5"); }));

    // 2: write words in the editor and save with Ctrl+Enter.
    app.key(Qt::Key_Return);
    ASSERT_TRUE(app.waitForItem(QStringLiteral("addMeaningTextBox")));
    app.settle(300);
    app.type(QStringLiteral("海の匂いがした"));
    app.shot(QStringLiteral("editor_with_text"));
    app.key(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(app.waitFor([&] { return positionText(app) == QStringLiteral("3 / 5"); }));
    ASSERT_TRUE(app.waitFor([&] { return app.find(QStringLiteral("quilloSavedCard")) != nullptr; }));
    app.shot(QStringLiteral("saved_card"));

    // 3: react and move on with Space.
    ASSERT_TRUE(app.click(QStringLiteral("moodChip_calm")));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("quilloNextButton")));
    app.shot(QStringLiteral("stage_reacted"));
    app.key(Qt::Key_Space);
    ASSERT_TRUE(app.waitFor([&] { return positionText(app) == QStringLiteral("4 / 5"); }));

    // Back and forth: the written photo ignores Enter, the passed one Space.
    app.key(Qt::Key_Left);
    ASSERT_TRUE(app.waitFor([&] { return positionText(app) == QStringLiteral("3 / 5"); }));
    app.key(Qt::Key_Left);
    ASSERT_TRUE(app.waitFor([&] { return positionText(app) == QStringLiteral("2 / 5"); }));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("quilloWrittenLabel")));
    app.shot(QStringLiteral("stage_written"));
    app.key(Qt::Key_Return);
    app.settle(300);
    EXPECT_EQ(app.find(QStringLiteral("addMeaningTextBox")), nullptr);
    app.key(Qt::Key_Left);
    ASSERT_TRUE(app.waitFor([&] { return positionText(app) == QStringLiteral("1 / 5"); }));
    app.shot(QStringLiteral("stage_passed"));
    app.key(Qt::Key_Space);
    app.settle(200);
    EXPECT_EQ(positionText(app), QStringLiteral("1 / 5"));
    for (const char* next : {"2 / 5", "3 / 5", "4 / 5"}) {
        app.key(Qt::Key_Right);
        ASSERT_TRUE(app.waitFor([&] { return positionText(app) == QLatin1String(next); }));
    }

    // 4 and 5: pass them.
    app.key(Qt::Key_Space);
    ASSERT_TRUE(app.waitFor([&] { return positionText(app) == QStringLiteral("5 / 5"); }));
    app.key(Qt::Key_Space);
    ASSERT_TRUE(app.waitForItem(QStringLiteral("quilloAllDoneView")));
    app.shot(QStringLiteral("all_done"));
    EXPECT_EQ(
        app.find(QStringLiteral("allDoneTitle"))->property("text").toString(), QStringLiteral("全部綴りました！"));

    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM passed_photos")), 3);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM meanings WHERE body = '' AND mood = 'calm'")), 1);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM meanings WHERE body = '海の匂いがした'")), 1);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM photos")), 2);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM photos WHERE taken_at IS NOT NULL")), 2);

    // The all-done view returns by itself after five seconds.
    ASSERT_TRUE(app.waitFor([&] { return !app.find(QStringLiteral("quilloAllDoneView")); }, 8000));

    // A second session over the same folder offers only the new photo.
    writeTestImage(folder.filePath(QStringLiteral("6.png")), 64, 48, "PNG");
    ASSERT_TRUE(app.waitForItem(QStringLiteral("modeCardFolder")));
    app.platform().filePicker.folderAnswer = folder.path();
    ASSERT_TRUE(app.click(QStringLiteral("modeCardFolder")));
    ASSERT_TRUE(app.waitFor([&] { return positionText(app) == QStringLiteral("1 / 1"); }));
}

// Every panel of a session gives the keys back to the photo when it closes,
// however it was opened and closed: no click is needed before the next key.
TEST(SessionFlow, KeysWorkAgainAsSoonAsAPanelCloses)
{
    QTemporaryDir folder;
    writeSessionPhotos(folder.path(), 6);
    AppDriver app;
    ASSERT_TRUE(app.startFolderSession(folder.path()));

    // The help sheet, closed with Escape: Space passes the photo.
    ASSERT_TRUE(app.click(QStringLiteral("quilloHelpButton")));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("featureHelpSheet")));
    app.key(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor([&] { return !app.find(QStringLiteral("featureHelpSheet")); }));
    app.key(Qt::Key_Space);
    ASSERT_TRUE(app.waitFor([&] { return positionText(app) == QStringLiteral("2 / 6"); }));

    // The help sheet, closed with its button: ← goes back, → forward again.
    ASSERT_TRUE(app.click(QStringLiteral("quilloHelpButton")));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("modalCloseButton")));
    ASSERT_TRUE(app.click(QStringLiteral("modalCloseButton")));
    ASSERT_TRUE(app.waitFor([&] { return !app.find(QStringLiteral("featureHelpSheet")); }));
    app.key(Qt::Key_Left);
    ASSERT_TRUE(app.waitFor([&] { return positionText(app) == QStringLiteral("1 / 6"); }));
    app.key(Qt::Key_Right);
    ASSERT_TRUE(app.waitFor([&] { return positionText(app) == QStringLiteral("2 / 6"); }));

    // The editor opened with Enter and closed empty with Escape.
    app.key(Qt::Key_Return);
    ASSERT_TRUE(app.waitForItem(QStringLiteral("addMeaningTextBox")));
    app.settle(300);
    app.key(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor([&] { return !app.find(QStringLiteral("addMeaningTextBox")); }));
    app.key(Qt::Key_Space);
    ASSERT_TRUE(app.waitFor([&] { return positionText(app) == QStringLiteral("3 / 6"); }));

    // The editor opened by a click on "言葉を綴る", closed with its close
    // button: Space passes instead of pressing the button clicked last.
    ASSERT_TRUE(app.click(QStringLiteral("quilloWriteButton")));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("addMeaningCloseButton")));
    app.settle(300);
    ASSERT_TRUE(app.click(QStringLiteral("addMeaningCloseButton")));
    ASSERT_TRUE(app.waitFor([&] { return !app.find(QStringLiteral("addMeaningTextBox")); }));
    app.key(Qt::Key_Space);
    ASSERT_TRUE(app.waitFor([&] { return positionText(app) == QStringLiteral("4 / 6"); }));
    app.settle(300);
    EXPECT_FALSE(app.find(QStringLiteral("addMeaningTextBox")));

    // Words typed, then thrown away through the confirmation.
    app.key(Qt::Key_Return);
    ASSERT_TRUE(app.waitForItem(QStringLiteral("addMeaningTextBox")));
    app.settle(300);
    app.type(QStringLiteral("やっぱりやめる"));
    app.key(Qt::Key_Escape);
    ASSERT_TRUE(app.waitForItem(QStringLiteral("addMeaningDiscard")));
    ASSERT_TRUE(app.click(QStringLiteral("addMeaningDiscard")));
    ASSERT_TRUE(app.waitFor([&] { return !app.find(QStringLiteral("addMeaningTextBox")); }));
    app.key(Qt::Key_Space);
    ASSERT_TRUE(app.waitFor([&] { return positionText(app) == QStringLiteral("5 / 6"); }));

    // The confirmation answered "書き続ける", then the words saved with Ctrl+Enter.
    app.key(Qt::Key_Return);
    ASSERT_TRUE(app.waitForItem(QStringLiteral("addMeaningTextBox")));
    app.settle(300);
    app.type(QStringLiteral("川"));
    app.key(Qt::Key_Escape);
    ASSERT_TRUE(app.waitForItem(QStringLiteral("addMeaningKeepWriting")));
    ASSERT_TRUE(app.click(QStringLiteral("addMeaningKeepWriting")));
    ASSERT_TRUE(app.waitFor([&] { return !app.find(QStringLiteral("addMeaningKeepWriting")); }));
    app.type(QStringLiteral("辺"));
    app.key(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(app.waitFor([&] { return positionText(app) == QStringLiteral("6 / 6"); }));
    EXPECT_EQ(
        scalar(*app.services().database(), QStringLiteral("SELECT COUNT(*) FROM meanings WHERE body = '川辺'")), 1);

    // Escape still closes the session.
    app.key(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor([&] { return !app.find(QStringLiteral("quilloPhotoStage")); }));
}

// A stage made behind the open editor (the next photo's decode finishing,
// say) leaves the keys with the editor, so a space typed there never passes
// a photo; once the editor closes, the stage shown then has them.
TEST(SessionFlow, AStageMadeBehindTheEditorLeavesItTheKeys)
{
    QTemporaryDir folder;
    writeSessionPhotos(folder.path(), 3);
    AppDriver app;
    ASSERT_TRUE(app.startFolderSession(folder.path()));

    app.key(Qt::Key_Return);
    ASSERT_TRUE(app.waitForItem(QStringLiteral("addMeaningTextBox")));
    app.settle(300);
    QQuickItem* desktop = app.find(QStringLiteral("quilloDesktop"));
    ASSERT_NE(desktop, nullptr);
    QMetaObject::invokeMethod(desktop, "showCurrentView");
    app.settle(300);
    app.type(QStringLiteral("海"));
    app.key(Qt::Key_Space);
    app.type(QStringLiteral("辺"));
    EXPECT_EQ(positionText(app), QStringLiteral("1 / 3"));
    app.key(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(app.waitFor([&] { return positionText(app) == QStringLiteral("2 / 3"); }));
    EXPECT_EQ(
        scalar(*app.services().database(), QStringLiteral("SELECT COUNT(*) FROM meanings WHERE body = '海 辺'")), 1);

    app.key(Qt::Key_Space);
    ASSERT_TRUE(app.waitFor([&] { return positionText(app) == QStringLiteral("3 / 3"); }));
}

// A double click on "言葉を綴る" opens the editor once and leaves it open: the
// second click lands beside the panel but is part of the same gesture.
TEST(SessionFlow, DoubleClickOnWriteKeepsTheEditorOpen)
{
    QTemporaryDir folder;
    writeTestImage(folder.filePath(QStringLiteral("1.png")), 64, 48, "PNG");
    writeTestImage(folder.filePath(QStringLiteral("2.png")), 64, 48, "PNG");
    AppDriver app;
    ASSERT_TRUE(app.startFolderSession(folder.path()));

    ASSERT_TRUE(app.doubleClick(QStringLiteral("quilloWriteButton")));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("addMeaningTextBox")));
    app.settle(600);
    ASSERT_TRUE(app.find(QStringLiteral("addMeaningTextBox")));
    // A single click beside it later still closes the empty editor.
    QTest::mouseClick(app.window(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 400));
    ASSERT_TRUE(app.waitFor([&] { return !app.find(QStringLiteral("addMeaningTextBox")); }));
    EXPECT_EQ(positionText(app), QStringLiteral("1 / 2"));
}

} // namespace

// The resume card's folder was deleted or its drive unplugged: the session
// says so (never "all written") and both the back arrow and Escape lead out.
TEST(SessionFlow, GoneFolderExplainsAndLeadsBack)
{
    AppDriver app;
    ASSERT_TRUE(app.waitForItem(QStringLiteral("homeQuilloButton")));
    ASSERT_TRUE(app.click(QStringLiteral("homeQuilloButton")));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("modeCardFolder")));
    QTemporaryDir gone;
    const QString folder = gone.path();
    gone.remove();
    for (const bool byKey : {false, true}) {
        app.services().router()->push(QStringLiteral("/quillo/auto"), folder);
        ASSERT_TRUE(app.waitForItem(QStringLiteral("quilloErrorView")));
        EXPECT_EQ(app.find(QStringLiteral("quilloAllDoneView")), nullptr);
        app.shot(QStringLiteral("gone_folder"));
        if (byKey)
            app.key(Qt::Key_Escape);
        else
            ASSERT_TRUE(app.click(QStringLiteral("appBarBack")));
        ASSERT_TRUE(app.waitFor([&] { return app.topScreen() == QStringLiteral("QuilloModeSelectPage"); }));
    }
}

// After the subfolder question is answered, Escape still cancels the scan that
// follows, without a click first.
TEST(SessionFlow, EscapeCancelsTheScanAfterTheSubfolderQuestion)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    // Enough files that the scan is still running when the key comes.
    QFile seed(folder.filePath(QStringLiteral("0000.jpg")));
    writeTestImage(seed.fileName(), 32, 24, "JPEG", QDateTime(QDate(2024, 6, 1), QTime(9, 0), Qt::LocalTime));
    for (int i = 1; i < 3000; ++i)
        ASSERT_TRUE(seed.copy(folder.filePath(QStringLiteral("%1.jpg").arg(i, 4, 10, QLatin1Char('0')))));

    AppDriver app;
    ASSERT_TRUE(app.waitForItem(QStringLiteral("homeQuilloButton")));
    ASSERT_TRUE(app.click(QStringLiteral("homeQuilloButton")));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("modeCardFolder")));
    app.platform().filePicker.folderAnswer = folder.path();
    ASSERT_TRUE(app.click(QStringLiteral("modeCardFolder")));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("thisFolderOnly")));
    ASSERT_TRUE(app.click(QStringLiteral("thisFolderOnly")));
    ASSERT_TRUE(app.waitFor([&] { return app.find(QStringLiteral("subfolderScopeDialog")) == nullptr; }));
    ASSERT_NE(app.find(QStringLiteral("scanningPlaceholder")), nullptr) << "the scan ended before the key";
    app.key(Qt::Key_Escape);
    EXPECT_TRUE(app.waitFor([&] { return app.topScreen() == QStringLiteral("QuilloModeSelectPage"); }, 3000));
}

// Enter answers the subfolder question with its emphasised choice, this
// folder only: the photo in the subfolder stays out of the session.
TEST(SessionFlow, EnterAnswersTheSubfolderQuestionWithThisFolderOnly)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    writeSessionPhotos(folder.path(), 2);
    writeSessionPhotos(folder.filePath(QStringLiteral("sub")), 1);

    AppDriver app;
    ASSERT_TRUE(app.waitForItem(QStringLiteral("homeQuilloButton")));
    ASSERT_TRUE(app.click(QStringLiteral("homeQuilloButton")));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("modeCardFolder")));
    app.platform().filePicker.folderAnswer = folder.path();
    ASSERT_TRUE(app.click(QStringLiteral("modeCardFolder")));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("thisFolderOnly")));
    app.key(Qt::Key_Return);
    ASSERT_TRUE(app.waitFor([&] {
        QQuickItem* position = app.find(QStringLiteral("quilloPositionText"));
        return position && position->property("text").toString() == QStringLiteral("1 / 2");
    })) << "the question was not answered with this folder only";
    EXPECT_EQ(app.find(QStringLiteral("subfolderScopeDialog")), nullptr);
}

// The decoded photos of a session go with it: back on home, the cache is empty.
TEST(SessionFlow, LeavingASessionReleasesItsDecodedPhotos)
{
    QTemporaryDir folder;
    writeSessionPhotos(folder.path(), 4);
    AppDriver app;
    ASSERT_TRUE(app.startFolderSession(folder.path()));
    PhotoImageProvider* photos = PhotoImageProvider::of(qmlEngine(app.find(QStringLiteral("quilloPhotoStage"))));
    ASSERT_TRUE(photos);
    ASSERT_TRUE(app.waitFor([&] { return photos->cache().count() > 0; }));
    EXPECT_LE(photos->cache().maxBytes(), PhotoImageCache::kMaxBytes);
    app.services().router()->go(QStringLiteral("/"));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("homeQuilloButton")));
    EXPECT_TRUE(app.waitFor([&] { return photos->cache().count() == 0; }));
}

// While a photo is looked at, the next two decode at the size their stage
// asks for, so a decision shows the next photo without a decode of its own.
TEST(SessionFlow, TheNextPhotosAreDecodedAhead)
{
    QTemporaryDir folder;
    for (int i = 1; i <= 4; ++i)
        writeTestImage(folder.filePath(QStringLiteral("%1.jpg").arg(i)), 2400, 1800, "JPEG",
            QDateTime(QDate(2024, 6, i), QTime(9, 0), Qt::LocalTime));
    AppDriver app;
    app.window()->resize(1200, 800);
    ASSERT_TRUE(app.startFolderSession(folder.path()));
    PhotoImageProvider* photos = PhotoImageProvider::of(qmlEngine(app.find(QStringLiteral("quilloPhotoStage"))));
    ASSERT_TRUE(photos);
    const auto shown = [&] {
        QQuickItem* image = app.find(QStringLiteral("photoImage"));
        return image && image->property("status").toInt() == 1; // Image.Ready
    };
    ASSERT_TRUE(app.waitFor([&] { return shown() && photos->decodeCount() >= 3; }));
    app.settle(500);
    photos->waitForDone();
    const int before = photos->decodeCount();

    app.key(Qt::Key_Space);
    ASSERT_TRUE(app.waitFor([&] { return positionText(app) == QStringLiteral("2 / 4"); }));
    app.settle(800); // the leaving stage is gone
    ASSERT_TRUE(app.waitFor(shown));
    photos->waitForDone();
    // Only the fourth photo is new: the second came from the decode ahead.
    EXPECT_EQ(photos->decodeCount(), before + 1);
}

// Photos passed faster than the change between them animates: the stack
// must not keep every replaced stage, each with its photo, until the keys stop
// (memory grew by megabytes a photo for as long as someone kept pressing).
TEST(SessionFlow, StagesPassedInQuickSuccessionDoNotPileUp)
{
    QTemporaryDir folder;
    writeSessionPhotos(folder.path(), 12);
    AppDriver app;
    ASSERT_TRUE(app.startFolderSession(folder.path()));
    QList<QPointer<QQuickItem>> stages;
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        if (item->objectName() == QStringLiteral("quilloPhotoStage") && !stages.contains(item))
            stages.append(item);
        for (QQuickItem* child : item->childItems())
            collect(child);
    };
    qsizetype mostAlive = 0;
    for (int shown = 1; shown < 12; ++shown) {
        app.settle(120); // well inside the 420 ms change
        // A stage already let go may wait for its deferred delete on a busy
        // machine; only the ones still held count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        collect(app.window()->contentItem());
        mostAlive = std::max(mostAlive,
            qsizetype(std::count_if(stages.begin(), stages.end(), [](const auto& s) { return !s.isNull(); })));
        // Straight to the window: the driver's key() waits for changes to end.
        QTest::keyClick(app.window(), Qt::Key_Space);
        const QString next = QStringLiteral("%1 / 12").arg(shown + 1);
        ASSERT_TRUE(app.waitFor([&] { return positionText(app) == next; }));
    }
    // The one shown, the one leaving, one between them, and on a loaded
    // machine (slow frames stretch each change) one more still fading out.
    // Kept stages would number eleven.
    EXPECT_LE(mostAlive, 4);
}
