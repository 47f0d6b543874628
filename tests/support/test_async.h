/*
 * Lets ordinary test code wait for a coroutine. await() wraps the task in a driver that stores its
 * result or exception in await()'s own locals, and spin() then runs the event loop until the
 * driver reports it is done.
 */
#pragma once

#include <QCoreApplication>
#include <QCoroTask>
#include <QTest>
#include <exception>
#include <optional>
#include <stdexcept>

namespace velmora::testing {

namespace detail {
struct Outcome {
    std::exception_ptr error;
    bool done = false;
};

template <class T> QCoro::Task<> drive(QCoro::Task<T> task, std::optional<T>* result, Outcome* outcome)
{
    try {
        result->emplace(co_await std::move(task));
    } catch (...) {
        outcome->error = std::current_exception();
    }
    // Set after success and failure alike, so an error ends the wait at once instead of running
    // into the timeout.
    outcome->done = true;
}

inline QCoro::Task<> driveVoid(QCoro::Task<> task, Outcome* outcome)
{
    try {
        co_await std::move(task);
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
}

inline void spin(Outcome& outcome, int timeoutMs)
{
    (void)QTest::qWaitFor([&] { return outcome.done; }, timeoutMs);
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    if (!outcome.done)
        throw std::runtime_error("task timed out");
}
} // namespace detail

// Runs the event loop until the task finishes and answers its result; rethrows its error.
template <class T> T await(QCoro::Task<T> task, int timeoutMs = 10000)
{
    std::optional<T> result;
    detail::Outcome outcome;
    auto runner = detail::drive(std::move(task), &result, &outcome);
    detail::spin(outcome, timeoutMs);
    // The result is present here, because spin() throws both on error and on timeout.
    return std::move(*result);
}

// Needs its own driver, since there is no optional of void to fill.
inline void await(QCoro::Task<> task, int timeoutMs = 10000)
{
    detail::Outcome outcome;
    auto runner = detail::driveVoid(std::move(task), &outcome);
    detail::spin(outcome, timeoutMs);
}

} // namespace velmora::testing
