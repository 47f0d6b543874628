/*
 * Exercises the onboarding flow without a window: moving between pages, the contents of the pages,
 * and finishing. Keys and swipes change the same current index. Finishing writes a flag through
 * the provider into a preferences store and then reports by signal, with separate signals for
 * success, for a failed write and for closing a replay. Most tests use the fake platform's store;
 * the one about a double press uses a store whose writes stay suspended until the test releases
 * them.
 */
#include "core/navigation/onboarding_complete_provider.h"
#include "features/onboarding/presentation/onboarding_flow.h"
#include "support/fake_platform.h"
#include "support/test_async.h"

#include <QCoroSignal>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::await;

// A store whose writes wait until released, so a second press can come in
// while the first write is still running.
class GatedPreferences : public PreferencesStore {
    Q_OBJECT
public:
    QHash<QString, QVariant> values;
    // Counted on entry, before any waiting, so a second write shows up even while the first is
    // still held back.
    int writes = 0;
    bool open = false;
    QCoro::Task<QVariant> value(QString key) override { co_return values.value(key); }
    QCoro::Task<> setValue(QString key, QVariant value) override
    {
        ++writes;
        // Once the gate is open a write goes straight through. Without this check, a write begun
        // after the release would wait for a signal that has already been sent.
        if (!open)
            co_await qCoro(this, &GatedPreferences::released);
        values.insert(key, value);
    }
    QCoro::Task<> remove(QString key) override
    {
        values.remove(key);
        co_return;
    }
    void release()
    {
        // Set before the signal, because the resumed code may start another write while the signal
        // is still being delivered.
        open = true;
        Q_EMIT released();
    }
Q_SIGNALS:
    void released();
};

// The order of the members matters: the flow points at the provider and the provider at the
// platform's preferences, so each is built after, and destroyed before, what it uses.
struct FlowFixture {
    testing::FakePlatform platform;
    OnboardingCompleteProvider provider{&platform.preferences};
    OnboardingFlow flow{&provider};
};

// Uses the swipe entry point to reach a starting page. A page out of range would be ignored, and
// the ASSERT makes that visible.
void goTo(OnboardingFlow& flow, int index)
{
    flow.onPageChanged(index);
    ASSERT_EQ(flow.currentIndex(), index);
}

// Left on page 0 and Right on the closing page are consumed although nothing moves, while Up is
// left for others to handle. Enter on page 9 only moves to the closing page; finishing takes
// another press there.
TEST(OnboardingFlow, KeysMoveBetweenPagesAndStopAtTheEnds)
{
    const struct {
        int from;
        int key;
        bool consumed;
        int to;
    } cases[] = {
        {0, Qt::Key_Right, true, 1},
        {3, Qt::Key_Space, true, 4},
        {3, Qt::Key_Left, true, 2},
        {kOnboardingClosingPage, Qt::Key_Right, true, kOnboardingClosingPage},
        {kOnboardingClosingPage, Qt::Key_Space, true, kOnboardingClosingPage},
        {0, Qt::Key_Left, true, 0},
        {3, Qt::Key_Return, true, 4},
        {9, Qt::Key_Enter, true, kOnboardingClosingPage},
        {3, Qt::Key_Up, false, 3},
    };
    for (const auto& c : cases) {
        FlowFixture f;
        goTo(f.flow, c.from);
        // Created after goTo(), so it counts only what the key itself causes.
        QSignalSpy requested(&f.flow, &OnboardingFlow::pageRequested);
        EXPECT_EQ(f.flow.handleKey(c.key), c.consumed) << c.from << " " << c.key;
        EXPECT_EQ(f.flow.currentIndex(), c.to) << c.from << " " << c.key;
        // The pager only animates when the page really changes.
        EXPECT_EQ(requested.count(), c.to != c.from ? 1 : 0) << c.from << " " << c.key;
    }
}

TEST(OnboardingFlow, SwipeRecordsOnlyRealPages)
{
    FlowFixture f;
    f.flow.onPageChanged(7);
    EXPECT_EQ(f.flow.currentIndex(), 7);
    EXPECT_FALSE(f.flow.onClosingPage());
    // The count is one past the last index and -1 is one before the first. Both are ignored, so
    // the index stays at 7.
    f.flow.onPageChanged(kOnboardingPageCount);
    f.flow.onPageChanged(-1);
    EXPECT_EQ(f.flow.currentIndex(), 7);
}

TEST(OnboardingFlow, PagesCarryTheirTextsAndPictures)
{
    const QList<OnboardingPageValue> pages = OnboardingFlow::pages();
    // The fixed indexes below, up to pages[10], rely on this size, so a mismatch has to stop the
    // test.
    ASSERT_EQ(pages.size(), kOnboardingPageCount);
    // Shown with word joiners in each paragraph's tail; the words are the same.
    const auto plain = [](QString text) { return text.remove(QChar(0x2060)); };
    EXPECT_EQ(plain(pages[0].title), QStringLiteral("写真の中に、あなたの時間がある"));
    EXPECT_EQ(plain(pages[7].title), QStringLiteral("\"また今度\"ボタン"));
    // Compared without plain(), since here the places of the word joiners are themselves under
    // test.
    EXPECT_TRUE(pages[9].body.endsWith(
        QStringLiteral("設定画\u2060面\u2060の\n「データをエクスポート」で控えを残せま\u2060す\u2060。")));
    for (int i = 0; i < kOnboardingPageCount; ++i)
        EXPECT_EQ(pages[i].index, i);
    EXPECT_EQ(pages[6].kind, QStringLiteral("modes"));
    EXPECT_EQ(pages[10].kind, QStringLiteral("closing"));
    // Nine pictures, each one that ships with the app.
    const QStringList images = OnboardingFlow::precacheImages();
    ASSERT_EQ(images.size(), 9);
    // QFile knows resources by the ":/" prefix and not by the "qrc:/" URL that the interface uses,
    // so the prefix is swapped before looking.
    for (const QString& image : images)
        EXPECT_TRUE(QFile::exists(QString(image).replace(QStringLiteral("qrc:/"), QStringLiteral(":/"))))
            << image.toStdString();
    EXPECT_TRUE(images.contains(QStringLiteral("qrc:/Velmora/assets/onboarding/onboarding_storage.webp")));
    EXPECT_FALSE(images.join(QLatin1Char(',')).contains(QStringLiteral("mode_desktop")));
}

TEST(OnboardingFlow, SkipCompletesAtOnceAndStoresTheFlag)
{
    FlowFixture f;
    // Skipping works from any ordinary page, so this starts at page 3 and not at the closing page.
    goTo(f.flow, 3);
    QSignalSpy completed(&f.flow, &OnboardingFlow::completed);
    await(f.flow.completeAsync());
    EXPECT_EQ(completed.count(), 1);
    EXPECT_EQ(f.platform.preferences.values.value(QString::fromLatin1(kOnboardingCompleteKey)), QVariant(true));
    EXPECT_TRUE(f.provider.complete());
    EXPECT_FALSE(f.flow.completing());
}

TEST(OnboardingFlow, EnterOnTheClosingPageStartsOnceAndStoresTheFlag)
{
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        FlowFixture f;
        goTo(f.flow, kOnboardingClosingPage);
        QSignalSpy completed(&f.flow, &OnboardingFlow::completed);
        EXPECT_TRUE(f.flow.handleKey(key));
        // handleKey() returns a plain bool and gives nothing to await, so the end of the write is
        // seen through the signal.
        EXPECT_TRUE(QTest::qWaitFor([&] { return completed.count() == 1; }));
        EXPECT_EQ(f.flow.currentIndex(), kOnboardingClosingPage);
        EXPECT_EQ(f.platform.preferences.values.value(QString::fromLatin1(kOnboardingCompleteKey)), QVariant(true));
    }
}

TEST(OnboardingFlow, ReplayClosesWithoutTouchingThePreference)
{
    FlowFixture f;
    f.flow.setReplay(true);
    goTo(f.flow, kOnboardingClosingPage);
    QSignalSpy closed(&f.flow, &OnboardingFlow::closeRequested);
    QSignalSpy completed(&f.flow, &OnboardingFlow::completed);
    await(f.flow.completeAsync());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(completed.count(), 0);
    // No write at all is a stronger check than a missing key: it also rules out storing the flag
    // and removing it again.
    EXPECT_EQ(f.platform.preferences.writes, 0);
    EXPECT_FALSE(f.platform.preferences.values.contains(QString::fromLatin1(kOnboardingCompleteKey)));
}

TEST(OnboardingFlow, FailedStoreReportsAndAllowsARetry)
{
    FlowFixture f;
    f.platform.preferences.failing = true;
    QSignalSpy failed(&f.flow, &OnboardingFlow::completionFailed);
    QSignalSpy completed(&f.flow, &OnboardingFlow::completed);
    await(f.flow.completeAsync());
    // The next line reads the first recorded signal, which would not exist if none had been sent.
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString(), QStringLiteral("設定を保存できませんでした。もう一度お試しください。"));
    EXPECT_EQ(completed.count(), 0);
    // This has to be cleared after a failure too, or the retry below would be taken for a second
    // press and dropped.
    EXPECT_FALSE(f.flow.completing());

    f.platform.preferences.failing = false;
    await(f.flow.completeAsync());
    EXPECT_EQ(completed.count(), 1);
}

TEST(OnboardingFlow, PressingStartTwiceStoresOnce)
{
    GatedPreferences preferences;
    OnboardingCompleteProvider provider(&preferences);
    OnboardingFlow flow(&provider);
    QSignalSpy completed(&flow, &OnboardingFlow::completed);
    goTo(flow, kOnboardingClosingPage);

    // Returns while the write is suspended in the gated store, so the flow is still completing
    // when the second press comes.
    flow.complete();
    EXPECT_TRUE(flow.completing());
    flow.complete();
    preferences.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return completed.count() > 0; }, 10000));
    // Lets events that are still queued run, so that a second completion would be counted before
    // the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(preferences.writes, 1);
    EXPECT_EQ(completed.count(), 1);
    EXPECT_FALSE(flow.completing());
}

} // namespace
} // namespace velmora

#include "onboarding_flow_test.moc"
