// The session's rules without a screen: which view shows, what the keys do,
// the all-done title, and the timed feedback on shortened durations.
#include "features/quillo/application/quillo_feedback_timers.h"
#include "features/quillo/presentation/quillo_session_view.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Just the path varies between photos built here, because the expected view key is made from it:
// "/p/1.png" must give "photo:/p/1.png". The same moment goes into the photo data and into the
// outer value, so the two can't disagree.
UnprocessedPhoto photoAt(const QString& path)
{
    const QDateTime taken(QDate(2024, 5, 1), QTime(10, 0));
    return {NewPhotoData{std::nullopt, path, taken, std::nullopt, 40, 30}, taken};
}

// The default reason sits in each case below that doesn't replace it, also in those that still
// have photos. The "a refresh keeps the value" case shows that a reason alone doesn't hide a
// photo: with photoCount at 2 and a current photo, the view stays Photo.
QuilloSessionState loaded(std::optional<QuilloEmptyReason> reason = QuilloEmptyReason::NoAvailablePhotos)
{
    QuilloSessionState state;
    state.emptyReason = reason;
    return state;
}

// Runs chooseQuilloView over a table. Each case copies a complete set of inputs, changes the few
// fields it names and compares all four parts of the choice, so a new rule needs just a new row.
TEST(QuilloSessionView, ChoiceByState)
{
    // A folder session past its loader; each case changes what it names.
    QuilloViewInputs folder;
    folder.folderSession = true;
    folder.loaderLoading = false;
    folder.loaderHasValue = true;
    folder.loaderValue = loaded();
    folder.photoCount = 2;
    folder.currentPhoto = photoAt(QStringLiteral("/p/1.png"));

    // Copied after folder is filled in, so the two bases differ only in the session kind and the
    // mode. Fields added to folder below this line would not reach the passed cases.
    QuilloViewInputs passed = folder;
    passed.folderSession = false;
    passed.mode = QuilloMode::Passed;

    // The base is held by value and the change is applied to a further copy, so no case can leak
    // into the next and the rows may stand in any order.
    struct Case {
        const char* name;
        std::function<void(QuilloViewInputs&)> change;
        QuilloViewInputs base;
        QuilloViewChoice expected;
    };
    // The expected values read view, message, spinner, view key. Several rows fix which input
    // wins: a running scan hides an old scan error, and a scan error hides the current photo. The
    // key for scanning is "Scanning" with no count and with 12 alike, so a rising count changes
    // the message but not the identity of the view.
    const Case cases[] = {
        {"a photo", [](auto&) {}, folder, {QuilloView::Photo, {}, false, QStringLiteral("photo:/p/1.png")}},
        {"scanning, nothing counted yet", [](auto& in) { in.busy = true; }, folder,
            {QuilloView::Scanning, {}, false, QStringLiteral("Scanning")}},
        {"scanning, counted", [](auto& in) { in.busy = true, in.scanCount = 12; }, folder,
            {QuilloView::Scanning, QStringLiteral("12枚見つけました"), false, QStringLiteral("Scanning")}},
        {"preparing", [](auto& in) { in.busy = true, in.resolving = true; }, folder,
            {QuilloView::Scanning, QStringLiteral("記憶を見せる準備をしています"), true, QStringLiteral("Scanning")}},
        {"restoring counted photos", [](auto& in) { in.restoring = true, in.scanCount = 300; }, folder,
            {QuilloView::Scanning, QStringLiteral("300の記憶を見せる準備をしています"), true,
                QStringLiteral("Scanning")}},
        {"scan error", [](auto& in) { in.scanError = QStringLiteral("x"); }, folder,
            {QuilloView::Error, QStringLiteral("x"), false, QStringLiteral("Error")}},
        {"scan error waits for the retry to end", [](auto& in) { in.scanError = QStringLiteral("x"), in.busy = true; },
            folder, {QuilloView::Scanning, {}, false, QStringLiteral("Scanning")}},
        {"all processed", [](auto& in) { in.allProcessed = true; }, folder,
            {QuilloView::AllDone, {}, false, QStringLiteral("done:auto")}},
        {"empty folder", [](auto& in) { in.photoCount = 0, in.currentPhoto.reset(); }, folder,
            {QuilloView::AllDone, {}, false, QStringLiteral("done:auto")}},
        {"passed photos all decided stay", [](auto& in) { in.allProcessed = true; }, passed,
            {QuilloView::Photo, {}, false, QStringLiteral("photo:/p/1.png")}},
        {"passed, past the end", [](auto& in) { in.allProcessed = true, in.currentPhoto.reset(); }, passed,
            {QuilloView::AllDone, {}, false, QStringLiteral("done:passed")}},
        {"loader running", [](auto& in) { in.loaderLoading = true, in.loaderHasValue = false; }, passed,
            {QuilloView::Loading, {}, false, QStringLiteral("Loading")}},
        {"a refresh keeps the value", [](auto& in) { in.loaderLoading = true; }, passed,
            {QuilloView::Photo, {}, false, QStringLiteral("photo:/p/1.png")}},
        {"loader failed", [](auto& in) { in.loaderFailed = true, in.loaderHasValue = false; }, passed,
            {QuilloView::Error, QStringLiteral("写真の読み込みに失敗しました。時間を置いて再試行してください。"), false,
                QStringLiteral("Error")}},
        {"nothing to show here closes",
            [](auto& in) {
                // With no photos left, the reason decides. NoFolderSelected closes the screen,
                // while MissingFiles in the next case ends in all done. Both the count and the
                // current photo are cleared, so that neither contradicts the other.
                in.photoCount = 0, in.currentPhoto.reset();
                in.loaderValue = loaded(QuilloEmptyReason::NoFolderSelected);
            },
            passed, {QuilloView::Closing, {}, false, QStringLiteral("Closing")}},
        {"missing files are all done",
            [](auto& in) {
                in.photoCount = 0, in.currentPhoto.reset();
                in.loaderValue = loaded(QuilloEmptyReason::MissingFiles);
            },
            passed, {QuilloView::AllDone, {}, false, QStringLiteral("done:passed")}},
    };
    for (const Case& c : cases) {
        QuilloViewInputs in = c.base;
        c.change(in);
        const QuilloViewChoice got = chooseQuilloView(in);
        // The enums are cast to int so that a mismatch prints as two plain numbers, and the case
        // name tells which row failed.
        EXPECT_EQ(int(got.view), int(c.expected.view)) << c.name;
        EXPECT_EQ(got.message, c.expected.message) << c.name;
        EXPECT_EQ(got.spinner, c.expected.spinner) << c.name;
        EXPECT_EQ(got.viewKey, c.expected.viewKey) << c.name;
    }
}

// Space moves on and Enter writes. Space passes an undecided photo but only advances past a
// reacted one, so the reaction is not replaced by a pass. A written photo answers to neither key,
// and a passed one can still be opened in the editor.
TEST(QuilloSessionView, KeysByDecision)
{
    using D = QuilloPhotoDecision;
    using A = QuilloKeyAction;
    const struct {
        D decision;
        A space;
        A enter;
    } cases[] = {
        {D::Undecided, A::Pass, A::OpenEditor},
        {D::Reacted, A::Advance, A::OpenEditor},
        {D::Passed, A::None, A::OpenEditor},
        {D::Written, A::None, A::None},
    };
    for (const auto& c : cases) {
        // QuilloPhotoDecision is cast because the failure text needs a value that can be streamed.
        EXPECT_EQ(quilloSpaceAction(c.decision), c.space) << int(c.decision);
        EXPECT_EQ(quilloEnterAction(c.decision), c.enter) << int(c.decision);
    }
}

TEST(QuilloSessionView, AllDoneTitleByMode)
{
    // Each mode has its own title, so a new mode needs a line here as well as a text.
    EXPECT_EQ(quilloAllDoneTitle(QuilloMode::Auto), QStringLiteral("全部綴りました！"));
    EXPECT_EQ(quilloAllDoneTitle(QuilloMode::Period), QStringLiteral("この期間は綴り終えました"));
    EXPECT_EQ(quilloAllDoneTitle(QuilloMode::Passed), QStringLiteral("この月は綴り終えました"));
}

// Keeps the event loop running for the whole time, without an early exit. Qt timers fire only
// while events are processed, so a plain sleep would leave the timers under test silent. The real
// time may run slightly over ms.
void spin(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
}

// Durations scaled down 100 times: 14 ms card, 6 ms pulse, 50 ms return.
QuilloFeedbackDurations quick()
{
    return {14, 6, 50};
}

// The return waits while the saved-memory card shows, then comes one full
// return time after the card went.
TEST(QuilloFeedbackTimers, AllDoneReturnWaitsForTheSavedCard)
{
    QuilloFeedbackTimers timers;
    // The card gets 200 ms here instead of 14, so that the first spin of 120 ms ends while it
    // still shows. That spin is also longer than the 50 ms return, so a return that ignored the
    // card would be caught.
    timers.setDurations({200, 6, 50});
    QSignalSpy due(&timers, &QuilloFeedbackTimers::allDoneReturnDue);
    // Plays the part of the view, which reports its state again after each change. When the card
    // hides, this call is what lets the return start counting. It must be connected before
    // showSaved, or early changes would go unheard.
    QObject::connect(&timers, &QuilloFeedbackTimers::changed, [&] { timers.followAllDone(true); });
    timers.showSaved(QStringLiteral("1つ目の記憶を綴じた"));
    timers.followAllDone(true);
    EXPECT_FALSE(timers.allDoneReturnArmed());
    spin(120);
    EXPECT_EQ(due.count(), 0);
    // The earliest moment is about 250 ms after the start, 200 for the card plus 50 for the
    // return, so one second leaves room for a slow machine.
    ASSERT_TRUE(due.wait(1000));
    EXPECT_FALSE(timers.savedVisible());
    // The handler above may call followAllDone(true) again after the return came. More than two
    // return times pass here to show that this doesn't arm a second one.
    spin(120);
    EXPECT_EQ(due.count(), 1) << "once per all-done view";
}

TEST(QuilloFeedbackTimers, BackReturnsOnceAndStopsTheTimer)
{
    QuilloFeedbackTimers timers;
    timers.setDurations(quick());
    QSignalSpy due(&timers, &QuilloFeedbackTimers::allDoneReturnDue);
    timers.followAllDone(true);
    EXPECT_TRUE(timers.allDoneReturnArmed());
    // The first call takes the return and answers true, the second finds it used up and answers
    // false. The 120 ms that follow would be enough for the 50 ms timer to fire if the first call
    // had left it running.
    EXPECT_TRUE(timers.returnFromAllDone());
    EXPECT_FALSE(timers.returnFromAllDone());
    spin(120);
    EXPECT_EQ(due.count(), 0);

    // Leaving all done and coming back arms it again.
    timers.followAllDone(false);
    timers.followAllDone(true);
    EXPECT_TRUE(due.wait(1000));
}

TEST(QuilloFeedbackTimers, CardAndPulseHideAgain)
{
    QuilloFeedbackTimers timers;
    timers.setDurations(quick());
    timers.showReaction();
    timers.showSaved(QStringLiteral("2つ目の記憶を綴じた"));
    // No events have been processed since the show calls, so neither timer can have fired yet and
    // these checks don't depend on speed.
    EXPECT_TRUE(timers.reactionVisible());
    EXPECT_TRUE(timers.savedVisible());
    EXPECT_EQ(timers.savedMessage(), QStringLiteral("2つ目の記憶を綴じた"));
    // 80 ms is well past both the 14 ms card and the 6 ms pulse, which run side by side and must
    // each hide on their own.
    spin(80);
    EXPECT_FALSE(timers.reactionVisible());
    EXPECT_FALSE(timers.savedVisible());
}

} // namespace
