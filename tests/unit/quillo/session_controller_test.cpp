/*
 * Plays whole sessions through the controller the screen uses: over a folder, over a passed month
 * and over a period. A session starts from a database and a folder or route, scans or loads, then
 * shows one photo at a time until all done. Decisions change the controller's state and are stored
 * on the event loop, so the tests wait for the view, then compare the controller with the rows in
 * the database. SQL triggers make the store refuse writes, and missing or nested folders cover the
 * ways a start can end without photos.
 */
#include "core/database/daos/meaning_dao.h"
#include "core/database/daos/passed_photos_dao.h"
#include "core/files/photo_source_key.h"
#include "features/quillo/application/quillo_folder_session.h"
#include "features/quillo/presentation/quillo_session_controller.h"
#include "support/database_fixture.h"
#include "support/photo_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace velmora;
using namespace velmora::testing;
using View = QuilloSessionController::View;
using Decision = QuilloSessionController::Decision;

namespace {

// QTest's waits with this suite's defaults.
template <class Pred> bool waitFor(Pred done, int ms = 10000)
{
    return QTest::qWaitFor(done, ms);
}

// For checks that something does not happen: there is no condition to wait for, so late work just
// gets time to show up.
void settleEvents(int ms = 100)
{
    QTest::qWait(ms);
}

class SessionControllerTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
    }
    // Photos named 1.png … n.png, taken one day apart in that order.
    void writePhotos(int n, const QString& sub = {})
    {
        const QString dir = sub.isEmpty() ? m_folder.path() : m_folder.filePath(sub);
        QDir().mkpath(dir);
        // i is both the file name and the day, so 2.png dates from 2 May 2024; above 31 the date
        // would be invalid.
        for (int i = 1; i <= n; ++i)
            writeTestImage(dir + QStringLiteral("/%1.png").arg(i), 40, 30, "PNG",
                QDateTime(QDate(2024, 5, i), QTime(10, 0), Qt::LocalTime));
    }
    // Returns while the session is still starting, so callers wait before they look at photos. The
    // database and folder are set before start(), which works from them.
    std::unique_ptr<QuilloSessionController> folderSession()
    {
        auto c = std::make_unique<QuilloSessionController>();
        c->setDatabase(m_db.get());
        c->setInitialFolder(m_folder.path());
        c->start();
        return c;
    }
    // busy() is part of the test because the photo view can be up while a pass is still being
    // stored.
    static bool showing(const QuilloSessionController& c, View view) { return c.view() == view && !c.busy(); }
    QString path(int i) const { return m_folder.filePath(QStringLiteral("%1.png").arg(i)); }
    qint64 count(const char* table) { return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)); }
    // Answers the next editor request with a saved memory written straight to the store.
    void saveOnRequest(QuilloSessionController& c)
    {
        // The row is stored before completeAddMeaning(true) reports it, and the connection lives
        // as long as the controller.
        QObject::connect(&c, &QuilloSessionController::addMeaningRequested, &c,
            [this, &c](const NewPhotoData& photo, const QString& mood) {
                NewMemoryInput input;
                input.localPath = photo.localPathText();
                input.body = QStringLiteral("海の匂い");
                input.mood = mood;
                await(m_db->meaningDao().saveNewMemory(input));
                c.completeAddMeaning(true);
            });
    }
    QTemporaryDir m_folder;
};

TEST_F(SessionControllerTest, FolderSessionFromScanToAllDone)
{
    writePhotos(3);
    auto c = folderSession();
    EXPECT_EQ(c->view(), View::Scanning) << "busy from the first frame";
    ASSERT_TRUE(waitFor([&] { return showing(*c, View::Photo); }));
    EXPECT_EQ(c->count(), 3);
    EXPECT_EQ(c->currentPhoto().localPath(), path(1));
    EXPECT_EQ(c->currentPhoto().dateText, QStringLiteral("2024.05.01"));
    EXPECT_FALSE(c->canAdvance()) << "the frontier stops at the first undecided photo";

    // Photo 1: react, then stamp the same mood again to undo.
    c->reactToCurrent(QStringLiteral("happy"));
    // The decision changes at once; the row follows on the event loop and is waited for.
    EXPECT_EQ(c->currentDecision(), Decision::Reacted);
    EXPECT_TRUE(c->reactionFeedbackVisible());
    ASSERT_TRUE(waitFor([&] { return count("meanings") == 1; }));
    c->reactToCurrent(QStringLiteral("happy"));
    // This photo was not passed before, so undoing leaves it undecided.
    EXPECT_EQ(c->currentDecision(), Decision::Undecided);
    ASSERT_TRUE(waitFor([&] { return count("meanings") == 0; }));

    // Pass it, write photo 2, react to photo 3.
    c->passCurrent();
    // A pass moves on by itself once it is stored, unlike a reaction, which stays on the photo.
    ASSERT_TRUE(waitFor([&] { return c->index() == 1 && !c->busy(); }));
    saveOnRequest(*c);
    QString savedCard;
    // The card hides again after a while, so its text is caught from the signal instead of being
    // read after a wait.
    QObject::connect(c.get(), &QuilloSessionController::changed, [&] {
        if (c->savedFeedbackVisible())
            savedCard = c->savedFeedbackMessage();
    });
    c->openAddMeaning();
    ASSERT_TRUE(waitFor([&] { return c->index() == 2; }));
    ASSERT_TRUE(waitFor([&] { return !savedCard.isEmpty(); }));
    // The count is 1: the passed photo and the undone reaction are not memories.
    EXPECT_EQ(savedCard, QStringLiteral("1つ目の記憶を綴じた"));
    c->reactToCurrent(QStringLiteral("calm"));
    EXPECT_EQ(c->view(), View::Photo) << "the stamp lands first";
    ASSERT_TRUE(waitFor([&] { return c->view() == View::AllDone; }, 3000));
    EXPECT_EQ(c->viewKey(), QStringLiteral("done:auto"));

    // Back over the decided photos and forward again.
    EXPECT_EQ(c->currentDecision(), Decision::Reacted);
    // The reaction left the cursor on the third photo, so the index now runs 2, 1, 0 and then back
    // to 1.
    c->retreatCurrent();
    EXPECT_EQ(c->currentDecision(), Decision::Written);
    c->openAddMeaning(); // nothing on a written photo
    c->retreatCurrent();
    EXPECT_EQ(c->currentDecision(), Decision::Passed);
    c->advanceCurrent();
    EXPECT_EQ(c->index(), 1);

    // The words on photo 2 and the reaction to photo 3; the undone one left no row.
    ASSERT_TRUE(waitFor([&] { return count("meanings") == 2; }));
    EXPECT_EQ(count("passed_photos"), 1);
    EXPECT_EQ(await(m_db->passedPhotosDao().fetchLastFolderPath()), m_folder.path());

    // A second session over the folder offers only what is still undecided.
    writePhotos(4);
    // 1.png to 3.png were written again under the same paths and keep their decisions, which
    // leaves 4.png.
    auto again = folderSession();
    ASSERT_TRUE(waitFor([&] { return showing(*again, View::Photo); }));
    EXPECT_EQ(again->count(), 1);
    EXPECT_EQ(again->currentPhoto().localPath(), path(4));
}

TEST_F(SessionControllerTest, UndoOnAPhotoPassedEarlierPassesItAgain)
{
    writePhotos(2);
    await(m_db->passedPhotosDao().passPhoto(LocalPathSourceKey{path(1)}, QDateTime(QDate(2024, 5, 1), QTime(10, 0))));
    // A passed photo is not offered by a folder session; the passed month is.
    auto c = std::make_unique<QuilloSessionController>();
    c->setDatabase(m_db.get());
    c->setRouteArgs({QuilloMode::Passed, std::nullopt, 2024, 5});
    c->start();
    ASSERT_TRUE(waitFor([&] { return c->view() == View::Photo && c->currentDecision() == Decision::Passed; }));
    // 2.png lies in the same folder and month but was not passed, so it is not counted.
    EXPECT_EQ(c->count(), 1);

    c->reactToCurrent(QStringLiteral("happy"));
    ASSERT_TRUE(waitFor([&] { return count("passed_photos") == 0 && count("meanings") == 1; }));
    c->reactToCurrent(QStringLiteral("calm"));
    EXPECT_TRUE(c->reactionFeedbackVisible()) << "a changed mood pulses again";
    ASSERT_TRUE(waitFor([&] { return c->currentMoodKey() == QStringLiteral("calm"); }));
    c->passCurrent(); // a reacted photo cannot be passed
    // Gives a wrongly accepted pass time to reach the table.
    settleEvents();
    EXPECT_EQ(count("passed_photos"), 0);

    c->reactToCurrent(QStringLiteral("calm"));
    // Undo returns to what the photo was when the session began, here passed, not undecided.
    EXPECT_EQ(c->currentDecision(), Decision::Passed);
    ASSERT_TRUE(waitFor([&] { return count("passed_photos") == 1 && count("meanings") == 0; }));

    // In a passed session every photo starts decided: all done only past the end.
    EXPECT_EQ(c->view(), View::Photo);
    c->advanceCurrent();
    // The only photo is index 0, so one step forward is already past the end.
    EXPECT_EQ(c->view(), View::AllDone);
    EXPECT_EQ(c->viewKey(), QStringLiteral("done:passed"));
}

TEST_F(SessionControllerTest, FailedReactionIsRolledBackSilently)
{
    writePhotos(1);
    auto c = folderSession();
    ASSERT_TRUE(waitFor([&] { return showing(*c, View::Photo); }));
    sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON meanings BEGIN SELECT RAISE(ABORT, 'no'); END"));
    QSignalSpy errors(c.get(), &QuilloSessionController::notifyError);
    // A copy, not a view of the live cursor, so it can be compared after the rollback.
    const QuilloSessionCursor before = c->cursor();
    c->reactToCurrent(QStringLiteral("happy"));
    // Shown as reacted before the store has answered; the refusal then takes it back.
    EXPECT_EQ(c->currentDecision(), Decision::Reacted);
    ASSERT_TRUE(waitFor([&] { return c->currentDecision() == Decision::Undecided; }));
    EXPECT_EQ(c->currentMoodKey(), QString());
    EXPECT_EQ(c->cursor().reactedKeys(), before.reactedKeys());
    EXPECT_EQ(errors.count(), 0);
    // No photo row is left without its reaction.
    EXPECT_EQ(count("photos"), 0);
}

TEST_F(SessionControllerTest, FailedPassShowsTheMessageAndChangesNothing)
{
    writePhotos(2);
    auto c = folderSession();
    ASSERT_TRUE(waitFor([&] { return showing(*c, View::Photo); }));
    sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON passed_photos BEGIN SELECT RAISE(ABORT, 'no'); END"));
    QSignalSpy errors(c.get(), &QuilloSessionController::notifyError);
    c->passCurrent();
    EXPECT_TRUE(c->busy());
    ASSERT_TRUE(waitFor([&] { return errors.count() == 1; }));
    EXPECT_EQ(
        errors.first().first().toString(), QStringLiteral("また今度にできませんでした。もう一度お試しください。"));
    EXPECT_EQ(c->index(), 0);
    EXPECT_EQ(c->currentDecision(), Decision::Undecided);
    EXPECT_FALSE(c->busy());
}

TEST_F(SessionControllerTest, WritingTheLastPhotoShowsAllDoneWithTheSavedCard)
{
    writePhotos(1);
    auto c = folderSession();
    ASSERT_TRUE(waitFor([&] { return showing(*c, View::Photo); }));
    saveOnRequest(*c);
    // Loading stands for no card seen yet; the wait below ends when the signal handler replaces
    // it.
    View viewWithCard = View::Loading;
    QObject::connect(c.get(), &QuilloSessionController::changed, [&] {
        if (c->savedFeedbackVisible())
            viewWithCard = c->view();
    });
    c->openAddMeaning();
    ASSERT_TRUE(waitFor([&] { return viewWithCard != View::Loading; }));
    // The view has already moved on when the card shows, so the card lies over all done and not
    // over the photo.
    EXPECT_EQ(viewWithCard, View::AllDone);
    ASSERT_TRUE(waitFor([&] { return !c->savedFeedbackVisible(); }, 3000)) << "the card hides again";
}

TEST_F(SessionControllerTest, EditorThatDoesNotSaveChangesNothing)
{
    writePhotos(1);
    auto c = folderSession();
    ASSERT_TRUE(waitFor([&] { return showing(*c, View::Photo); }));
    QSignalSpy requests(c.get(), &QuilloSessionController::addMeaningRequested);
    // An answer counts only while a request is open, so this one must leave the photo undecided.
    c->completeAddMeaning(true); // no editor is open
    c->openAddMeaning();
    c->openAddMeaning(); // one editor at a time
    ASSERT_EQ(requests.count(), 1);
    c->completeAddMeaning(false);
    // The false answer closed the request; a late true must not mark the photo as written.
    c->completeAddMeaning(true); // that editor has already answered
    EXPECT_EQ(c->currentDecision(), Decision::Undecided);
    EXPECT_FALSE(c->savedFeedbackVisible());
}

TEST_F(SessionControllerTest, SubfolderQuestion)
{
    writePhotos(1);
    writePhotos(1, QStringLiteral("inner"));
    {
        auto c = folderSession();
        // The question comes after start() has returned, so a spy attached here still catches it.
        QSignalSpy asked(c.get(), &QuilloSessionController::subfolderQuestionRequested);
        QSignalSpy closed(c.get(), &QuilloSessionController::closeRequested);
        ASSERT_TRUE(waitFor([&] { return asked.count() == 1; }));
        asked.first().first().value<QuilloSubfolderQuestion*>()->dismiss();
        EXPECT_EQ(closed.count(), 1) << "a dismissed question closes the empty screen";
    }
    auto c = folderSession();
    QSignalSpy asked(c.get(), &QuilloSessionController::subfolderQuestionRequested);
    ASSERT_TRUE(waitFor([&] { return asked.count() == 1; }));
    asked.first().first().value<QuilloSubfolderQuestion*>()->answer(QuilloSubfolderQuestion::Scope::IncludeSubfolders);
    ASSERT_TRUE(waitFor([&] { return showing(*c, View::Photo); }));
    // One photo in each folder; both are called 1.png, so they count by path and not by name.
    EXPECT_EQ(c->count(), 2);
}

// Each start asks its own question: an answer to one a later start replaced,
// or a second answer, starts no scan.
TEST_F(SessionControllerTest, OnlyTheLatestSubfolderQuestionIsHeardOnce)
{
    writePhotos(1);
    writePhotos(1, QStringLiteral("inner"));
    QuilloFolderSession session;
    session.setStore(m_db.get(), nullptr);
    QSignalSpy asked(&session, &QuilloFolderSession::subfolderQuestionRequested);
    QSignalSpy scans(&session, &QuilloFolderSession::scanStarting);
    QSignalSpy ended(&session, &QuilloFolderSession::ended);
    // Two starts with no answer between them: the second replaces the question of the first.
    session.start(m_folder.path(), false);
    session.start(m_folder.path(), false);
    // Checked without a wait, since this class asks from within start(); the spies had to be
    // attached before.
    ASSERT_EQ(asked.count(), 2);
    auto* replaced = asked.at(0).at(0).value<QuilloSubfolderQuestion*>();
    auto* latest = asked.at(1).at(0).value<QuilloSubfolderQuestion*>();
    ASSERT_NE(replaced, latest);
    replaced->answer(QuilloSubfolderQuestion::Scope::IncludeSubfolders);
    // The replaced question can still be answered, but it neither scans nor ends the session.
    EXPECT_EQ(scans.count(), 0);
    EXPECT_EQ(ended.count(), 0);
    latest->dismiss();
    // dismiss() has used up the question, so this answer is dropped even though it asks for a
    // scan.
    latest->answer(QuilloSubfolderQuestion::Scope::IncludeSubfolders);
    EXPECT_EQ(scans.count(), 0);
    ASSERT_EQ(ended.count(), 1);
    EXPECT_FALSE(ended.first().first().toBool()) << "dismissed: the user turned the session down";
}

TEST_F(SessionControllerTest, ScanningMessages)
{
    for (int i = 0; i < 300; ++i)
        writeTestImage(m_folder.filePath(QStringLiteral("p%1.png").arg(i)), 4, 4, "PNG");
    auto c = folderSession();
    QStringList messages;
    // Progress signals can repeat a message, so just changes are kept. The connection is made
    // after start(), and the checks do not depend on how the list begins.
    QObject::connect(c.get(), &QuilloSessionController::changed, [&] {
        if (c->view() == View::Scanning && (messages.isEmpty() || messages.last() != c->message()))
            messages << c->message();
    });
    ASSERT_TRUE(waitFor([&] { return showing(*c, View::Photo); }));
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.contains(QStringLiteral("300枚見つけました")));
    EXPECT_EQ(messages.last(), QStringLiteral("300の記憶を見せる準備をしています"));
}

TEST_F(SessionControllerTest, PeriodSessionOnTheDesktopMarksTheMonthAndCloses)
{
    auto c = std::make_unique<QuilloSessionController>();
    c->setDatabase(m_db.get());
    c->setRouteQuery({{QStringLiteral("mode"), QStringLiteral("period")},
        {QStringLiteral("from"), QStringLiteral("2024-03")}, {QStringLiteral("to"), QStringLiteral("2024-03")}});
    QSignalSpy closed(c.get(), &QuilloSessionController::closeRequested);
    c->start();
    ASSERT_TRUE(waitFor([&] { return closed.count() == 1; }));
    // A wait of its own, because the close signal does not prove that the month is stored.
    ASSERT_TRUE(waitFor([&] {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM period_visit_status WHERE year = 2024 AND month = 3 "
                                     "AND status = 'completed'"))
            == 1;
    }));
}

TEST_F(SessionControllerTest, EmptyFolderGoesStraightToAllDone)
{
    auto c = folderSession();
    // No photo at all counts as finished, in contrast to a folder that is gone, which gives
    // View::Error.
    ASSERT_TRUE(waitFor([&] { return showing(*c, View::AllDone); }));
    EXPECT_EQ(c->count(), 0);
}

// All done closes the screen on its own, once; its back button closes at once
// and the timer then stays quiet.
TEST_F(SessionControllerTest, AllDoneReturnsOnItsOwnOrByBackButOnce)
{
    for (const bool pressBack : {false, true}) {
        auto c = std::make_unique<QuilloSessionController>();
        c->setDatabase(m_db.get());
        // All of them are below the 150 ms waited at the end, so a timer left running would close
        // a second time soon enough to be counted.
        c->setFeedbackDurations({14, 6, 50});
        c->setInitialFolder(m_folder.path());
        QSignalSpy closed(c.get(), &QuilloSessionController::closeRequested);
        c->start();
        ASSERT_TRUE(waitFor([&] { return showing(*c, View::AllDone); }));
        EXPECT_EQ(c->allDoneTitle(), QStringLiteral("全部綴りました！"));
        if (pressBack) {
            c->returnFromAllDone();
            // Closes within the call; the second press must find nothing left to do.
            EXPECT_EQ(closed.count(), 1);
            c->returnFromAllDone();
        } else {
            ASSERT_TRUE(waitFor([&] { return closed.count() == 1; }));
        }
        settleEvents(150);
        EXPECT_EQ(closed.count(), 1) << (pressBack ? "back" : "timer");
    }
}

// A folder that has gone (a drive unplugged, the folder deleted) is an error
// with a retry, never "all written"; once it is back, retry scans it.
TEST_F(SessionControllerTest, MissingFolderIsAnErrorNotAllDone)
{
    writePhotos(2);
    const QString moved = m_folder.path() + QStringLiteral("-away");
    ASSERT_TRUE(QDir().rename(m_folder.path(), moved));
    auto c = folderSession();
    ASSERT_TRUE(waitFor([&] { return showing(*c, View::Error); }));
    EXPECT_TRUE(c->message().contains(QStringLiteral("フォルダが見つかりませんでした")));
    ASSERT_TRUE(QDir().rename(moved, m_folder.path()));
    // Retry keeps the folder it was started with, so no new setting is needed.
    c->retry();
    ASSERT_TRUE(waitFor([&] { return showing(*c, View::Photo); }));
    EXPECT_EQ(c->count(), 2);
}

TEST_F(SessionControllerTest, MissingPassedFilesGiveTheNotice)
{
    // Passed but not written to disk, so the month has a pass and no file.
    await(m_db->passedPhotosDao().passPhoto(LocalPathSourceKey{path(9)}, QDateTime(QDate(2024, 5, 9), QTime(9, 0))));
    auto c = std::make_unique<QuilloSessionController>();
    c->setDatabase(m_db.get());
    c->setRouteArgs({QuilloMode::Passed, std::nullopt, 2024, 5});
    c->start();
    ASSERT_TRUE(waitFor([&] { return c->view() == View::AllDone; }));
    EXPECT_EQ(c->allDoneNotice(),
        QStringLiteral("この月の写真が見つかりませんでした。フォルダの場所が変わったのかもしれません。"));
}

} // namespace

// A reaction that completes the session lets its stamp land before all done
// shows; from all done, ← looks back at the last photo whatever decided it.
TEST_F(SessionControllerTest, AllDoneWaitsForTheStampAndLeftStepsBackToTheLastPhoto)
{
    writePhotos(2);
    auto c = folderSession();
    c->setFeedbackDurations({1400, 100, 60000, 300});
    ASSERT_TRUE(waitFor([&] { return showing(*c, View::Photo); }));

    c->passCurrent();
    ASSERT_TRUE(waitFor([&] { return showing(*c, View::Photo) && c->index() == 1; }));
    c->reactToCurrent(QStringLiteral("happy"));
    ASSERT_TRUE(waitFor([&] { return count("meanings") == 1; }));
    settleEvents(100);
    // The row is stored and another 100 ms have gone by, so it is the stamp that holds the view,
    // not the write.
    EXPECT_EQ(c->view(), View::Photo) << "the stamp is still landing";
    ASSERT_TRUE(waitFor([&] { return c->view() == View::AllDone; }, 2000));

    // Reacted: the cursor never left the last photo.
    c->stepBackFromAllDone();
    EXPECT_EQ(c->view(), View::Photo);
    EXPECT_EQ(c->index(), 1);
    // Stepping back has to stop the automatic return, or the screen would close while the user
    // looks at the photo.
    EXPECT_FALSE(c->allDoneReturnArmed());
    // The last photo is decided, so one step forward brings all done back without a new decision.
    c->advanceCurrent();
    EXPECT_EQ(c->view(), View::AllDone);

    // Passed or written: the cursor went past the end and comes back.
    c->stepBackFromAllDone();
    c->retreatCurrent();
    ASSERT_EQ(c->index(), 0);
    c->advanceCurrent();
    c->advanceCurrent();
    ASSERT_EQ(c->view(), View::AllDone);
    // Here the cursor is past the end; it must land on 1 and not skip to 0.
    c->stepBackFromAllDone();
    EXPECT_EQ(c->view(), View::Photo);
    EXPECT_EQ(c->index(), 1);
}

TEST_F(SessionControllerTest, LeftFromAllDoneOfAPassedMonthShowsItsLastPhoto)
{
    writePhotos(1);
    await(m_db->passedPhotosDao().passPhoto(LocalPathSourceKey{path(1)}, QDateTime(QDate(2024, 5, 1), QTime(10, 0))));
    auto c = std::make_unique<QuilloSessionController>();
    c->setDatabase(m_db.get());
    c->setRouteArgs({QuilloMode::Passed, std::nullopt, 2024, 5});
    c->start();
    ASSERT_TRUE(waitFor([&] { return c->view() == View::Photo; }));
    // A passed photo is decided from the start, so the end can be reached without a reaction.
    c->advanceCurrent();
    ASSERT_EQ(c->view(), View::AllDone);
    c->stepBackFromAllDone();
    EXPECT_EQ(c->view(), View::Photo);
    EXPECT_EQ(c->index(), 0);
}
