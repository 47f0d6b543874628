/*
 * Checks that requests made before the event loop turns collapse into a single run.
 */
#include "core/presentation/widgets/later_call.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

using velmora::LaterCall;

TEST(LaterCall, ManyRequestsRunOnceWhenTheLoopIsBack)
{
    LaterCall later;
    int runs = 0;
    bool askAgain = true;
    QObject::connect(&later, &LaterCall::triggered, [&] {
        ++runs;
        // The flag is cleared before asking again, so the handler repeats once and the third turn
        // has nothing to run.
        if (std::exchange(askAgain, false))
            later.request(); // from inside: the next turn
    });
    later.request();
    later.request();
    EXPECT_EQ(runs, 0) << "nothing before the loop is back";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(runs, 1);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(runs, 2);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(runs, 2);
}
