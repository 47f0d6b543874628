#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

namespace velmora::bench {

// Runs events until done holds. The thread sleeps until an event comes (a
// timed processEvents would drop the wait and spin beside the threads being
// measured); a slow tick wakes it for states no event marks. A state that
// never comes is a broken run, not a slow one.
inline void runUntil(const std::function<bool()>& done, const char* what = "an answer")
{
    QTimer tick;
    tick.start(50);
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (waited.elapsed() > 120000)
            qFatal("gave up waiting for %s", what);
    }
}

} // namespace velmora::bench
