#pragma once

#include <coroutine>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

// A result that several coroutines can wait for. finish() resumes every
// waiter at once, in the order they began waiting; waiting after it answers
// at once. Share it by std::shared_ptr so it outlives its waiters.
//
// Not a Qt signal on purpose: QCoro resumes a signal's waiter through a
// queued call addressed to the sender, so a sender deleted right after it
// emitted would never wake anyone.
template <class T> class Completion {
public:
    [[nodiscard]] bool isDone() const { return m_value.has_value(); }
    [[nodiscard]] const T& value() const { return *m_value; }

    void finish(T value)
    {
        if (m_value)
            return;
        m_value = std::move(value);
        for (std::coroutine_handle<> waiter : std::exchange(m_waiters, {}))
            waiter.resume();
    }

    [[nodiscard]] auto wait()
    {
        struct Awaiter {
            Completion& completion;
            bool await_ready() const noexcept { return completion.isDone(); }
            void await_suspend(std::coroutine_handle<> waiter) { completion.m_waiters.push_back(waiter); }
            T await_resume() const { return completion.value(); }
        };
        return Awaiter{*this};
    }

private:
    std::optional<T> m_value;
    std::vector<std::coroutine_handle<>> m_waiters;
};

} // namespace velmora
