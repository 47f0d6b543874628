#pragma once

#include <QCoroTask>
#include <QObject>
#include <functional>
#include <memory>

namespace velmora {

template <class T> class Completion;
class SyncCoordinator;

// Proof that the holder runs inside a coordinator's gate. Gated operations
// receive it and hand it to the gated calls they make, which then run at once
// instead of queueing behind themselves. Passed explicitly because a
// coroutine may resume on any stack: no thread-local marker survives a co_await.
class SyncGatePass {
public:
    SyncGatePass(const SyncGatePass&) = delete;
    SyncGatePass& operator=(const SyncGatePass&) = delete;

private:
    friend class SyncCoordinator;
    explicit SyncGatePass(const SyncCoordinator* owner)
        : m_owner(owner)
    {
    }
    const SyncCoordinator* m_owner;
};

// A first-in first-out gate over every operation on the sync bookkeeping.
class SyncCoordinator : public QObject {
    Q_OBJECT
public:
    using Operation = std::function<QCoro::Task<>(const SyncGatePass&)>;

    // resetRecords clears every trace of synchronisation in one transaction.
    explicit SyncCoordinator(std::function<QCoro::Task<>()> resetRecords, QObject* parent = nullptr);

    // Runs the operation after every operation queued before it has ended,
    // successfully or not; at once when `inside` is a pass of this gate. The
    // operation's failure goes to this caller only.
    [[nodiscard]] QCoro::Task<> serialized(Operation operation, const SyncGatePass* inside = nullptr);

    [[nodiscard]] QCoro::Task<> resetSyncRecords(const SyncGatePass* inside = nullptr);

private:
    std::function<QCoro::Task<>()> m_resetRecords;
    // The completion of the last queued operation.
    std::shared_ptr<Completion<bool>> m_tail;
};

} // namespace velmora
