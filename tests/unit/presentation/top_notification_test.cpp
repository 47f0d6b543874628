/*
 * Drives the timed notification directly and through AppFeedback, which works on the notification
 * it is given by pointer. A new message takes over text and timer, a duration of zero falls back
 * to a default, and a dismiss ends the display at once. The tests read the remaining time and wait
 * on real timers, so their margins matter.
 */
#include "core/presentation/top_notification.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using velmora::AppFeedback;
using velmora::TopNotification;

TEST(TopNotification, NextShowReplacesTheCurrentOneAndItsTimer)
{
    TopNotification n;
    n.show(QStringLiteral("first"), 150);
    QTest::qWait(100);
    n.show(QStringLiteral("second"), 300);
    EXPECT_EQ(n.message(), QStringLiteral("second"));
    // The first timer would have fired by now; the second bubble must survive it.
    QTest::qWait(120);
    // About 220 ms after the first show its 150 ms are over, while the second has used 120 of its
    // 300 ms.
    EXPECT_TRUE(n.shown());
    EXPECT_EQ(n.message(), QStringLiteral("second"));
    QTRY_VERIFY_WITH_TIMEOUT(!n.shown(), 1000);
}

TEST(TopNotification, ShortHandsUseTheirDurationsAndStyles)
{
    TopNotification n;
    AppFeedback feedback(&n);
    feedback.showSuccessSnackBar(QStringLiteral("保存しました"));
    EXPECT_TRUE(n.shown());
    EXPECT_FALSE(n.isError());
    EXPECT_EQ(n.durationMs(), 2000);
    // A lower bound, because the countdown is already running when it is read.
    EXPECT_GT(n.remainingMs(), 1500);

    feedback.showErrorSnackBar(QStringLiteral("失敗しました"));
    EXPECT_TRUE(n.isError());
    EXPECT_EQ(n.durationMs(), 3000);
    EXPECT_GT(n.remainingMs(), 2000);
}

TEST(TopNotification, ContentFormIsNeverAnErrorAndLasts2200ms)
{
    TopNotification n;
    n.show(QStringLiteral("error"), 3000, true);
    // Follows an error of 3000 ms, so a style or duration left over from it would show.
    n.showContent(QStringLiteral("3つ目の記憶を綴じた"), nullptr);
    EXPECT_FALSE(n.isError());
    EXPECT_EQ(n.durationMs(), 2200);
    EXPECT_EQ(n.message(), QStringLiteral("3つ目の記憶を綴じた"));
}

TEST(TopNotification, AnnouncesEveryMessageAndDismissClearsAtOnce)
{
    TopNotification n;
    QSignalSpy announced(&n, &TopNotification::announce);
    n.show(QStringLiteral("a"));
    n.show(QStringLiteral("b"));
    ASSERT_EQ(announced.count(), 2);
    EXPECT_EQ(announced.at(1).at(0).toString(), QStringLiteral("b"));
    // Read after both messages; neither dismiss below may change it.
    const int serial = n.serial();
    n.dismiss();
    EXPECT_FALSE(n.shown());
    EXPECT_EQ(n.remainingMs(), -1);
    n.dismiss(); // nothing on screen: no-op
    EXPECT_EQ(n.serial(), serial);
}

TEST(TopNotification, AMissingDurationFromQmlStillShowsForTheDefaultTime)
{
    // An unknown name in QML arrives as 0 and would hide the notification at once.
    TopNotification n;
    n.show(QStringLiteral("失敗しました"), 0, true);
    EXPECT_EQ(n.durationMs(), 3000);
    n.show(QStringLiteral("保存しました"), 0, false);
    EXPECT_EQ(n.durationMs(), 2000);
    QTest::qWait(50);
    EXPECT_TRUE(n.shown());
}
