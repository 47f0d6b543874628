#pragma once

#include <QCoroTask>
#include <QtGlobal>
#include <exception>
#include <utility>

namespace velmora {

// Starts a coroutine nobody waits for. It runs at once up to its first
// suspension and then on its own; the frame frees itself when it ends.
// `work` is a callable returning a QCoro::Task<>; it is moved into the
// coroutine frame, so what it captures lives as long as the work. A failure
// is logged under `label` and dropped: detached work is best effort, so
// whatever the user must hear about is reported by the work itself.
//
// Capture a QPointer (not a bare `this`) when the work touches its owner
// after a suspension; the owner may be gone by then.
//
// co_await and temporaries: with our GCC 12, temporaries in a co_await
// expression (QStringLiteral, a QString argument, the awaited task itself)
// are made and destroyed once, as they should be (checked under ASan). A
// braced list inside the expression does not compile at all ("array used as
// initializer"), so build such a QVariantMap or list as a local first. A
// lambda with captures written inside the co_await expression is destroyed
// twice (heap corruption seen with a QString capture): make the task a named
// local first, then co_await it. A co_await in an if condition
// (`if (!co_await check())`) resumes into a broken frame once the awaited task
// really suspends: await into a named local, then test it.
template <class Work> void fireAndForget(const char* label, Work work)
{
    [](const char* name, Work job) -> QCoro::Task<> {
        try {
            co_await job();
        } catch (const std::exception& e) {
            qWarning("%s failed: %s", name, e.what());
        } catch (...) {
            qWarning("%s failed", name);
        }
    }(label, std::move(work));
}

} // namespace velmora
