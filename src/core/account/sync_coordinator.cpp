/*
 * Runs asynchronous operations one after another by chaining completions: a queued call becomes
 * the new tail and waits for the one before it. A call that brings this gate's own pass skips the
 * queue, since the operation it would wait for is the one making the call.
 */
#include "core/account/sync_coordinator.h"

#include "core/utils/completion.h"

namespace velmora {

SyncCoordinator::SyncCoordinator(std::function<QCoro::Task<>()> resetRecords, QObject* parent)
    : QObject(parent)
    , m_resetRecords(std::move(resetRecords))
{
}

QCoro::Task<> SyncCoordinator::serialized(Operation operation, const SyncGatePass* inside)
{
    if (inside && inside->m_owner == this) {
        co_await operation(*inside);
        co_return;
    }
    const std::shared_ptr<Completion<bool>> previous = m_tail;
    const auto mine = std::make_shared<Completion<bool>>();
    m_tail = mine;
    if (previous)
        co_await previous->wait();

    std::exception_ptr failure;
    try {
        const SyncGatePass pass(this);
        co_await operation(pass);
    } catch (...) {
        failure = std::current_exception();
    }
    // Finishes before rethrowing; otherwise a failed operation would leave the next caller waiting
    // forever.
    mine->finish(true);
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> SyncCoordinator::resetSyncRecords(const SyncGatePass* inside)
{
    const Operation reset = [this](const SyncGatePass&) { return m_resetRecords(); };
    co_await serialized(reset, inside);
}

} // namespace velmora
