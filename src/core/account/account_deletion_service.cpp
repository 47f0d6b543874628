/*
 * Deletes the account at the service and then removes its local traces, in an order that survives
 * an interruption. deleteAccount() sends the request, sets a pending flag in the preferences and
 * runs cleanUp(), which removes the flag once its three main steps have succeeded.
 * finishPendingCleanup() reads the flag later and repeats the same steps. Both run the clean-up
 * inside the sync gate and hand its pass along.
 */
#include "core/account/account_deletion_service.h"

#include "core/account/api_client.h"
#include "core/account/sync_coordinator.h"
#include "core/account/token_store.h"
#include "core/platform/preferences_store.h"
#include "core/utils/app_error.h"

namespace velmora {

namespace {
const QString kPending = QString::fromLatin1(AccountDeletionService::kPendingKey);

// Runs one clean-up step; its failure is logged and counted, never thrown.
QCoro::Task<bool> step(const char* name, std::function<QCoro::Task<>()> work)
{
    // work is a by-value parameter, so the coroutine frame keeps the callable and its captures
    // alive while the step is suspended.
    try {
        co_await work();
        co_return true;
    } catch (const std::exception& e) {
        qWarning("account deletion: step %s failed: %s", name, e.what());
    } catch (...) {
        qWarning("account deletion: step %s failed", name);
    }
    co_return false;
}
} // namespace

// m_preferences is initialised from the member, because the parameter has already been moved from;
// this relies on m_services being declared first.
AccountDeletionService::AccountDeletionService(Services services)
    : m_services(std::move(services))
    , m_preferences(m_services.preferences)
{
}

// A failed step does not stop the next one, so as much as possible is cleared in one run. The pair
// holds the sign-out result first and the result of all three steps second: a failed name clearing
// with a good sign-out gives {true, false}.
QCoro::Task<std::pair<bool, bool>> AccountDeletionService::cleanUp(const SyncGatePass* pass)
{
    SyncCoordinator* gate = m_services.gate;
    TokenStore* tokens = m_services.tokens;
    QPointer<PreferencesStore> preferences = m_preferences;

    // The pass goes along because this already runs within an operation of the gate.
    const std::function<QCoro::Task<>()> reset
        = [gate, pass]() -> QCoro::Task<> { co_await gate->resetSyncRecords(pass); };
    const bool resetDone = co_await step("resetSyncRecords", reset);
    const std::function<QCoro::Task<>()> clearName
        = [tokens]() -> QCoro::Task<> { co_await tokens->clearLastUsername(); };
    const bool nameCleared = co_await step("clearLastUsername", clearName);
    const bool signedOut = co_await step("signOut", m_services.signOut);
    const bool all = resetDone && nameCleared && signedOut;
    if (all) {
        const std::function<QCoro::Task<>()> clearFlag = [preferences]() -> QCoro::Task<> {
            // The store may have gone during an earlier suspension. Throwing lets step() log that
            // like any other failure.
            if (!preferences)
                throw StateError(QStringLiteral("no preferences"));
            co_await preferences->remove(kPending);
        };
        // The result is not used: a flag that could not be removed just makes a later start repeat
        // the clean-up.
        co_await step("clearFlag", clearFlag);
    }
    co_return std::pair{signedOut, all};
}

QCoro::Task<AccountDeletionResult> AccountDeletionService::deleteAccount()
{
    // Starts out as Failed, and stays so unless the clean-up has been run.
    AccountDeletionResult result;
    const SyncCoordinator::Operation operation = [this, &result](const SyncGatePass& pass) -> QCoro::Task<> {
        try {
            co_await m_services.api->sendDelete(QStringLiteral("/api/accounts/me/"));
        } catch (const std::exception& e) {
            qWarning("account deletion: the service refused or could not be reached: %s", e.what());
            // Leaves before anything local is touched, so a refused deletion keeps the user signed
            // in with all records.
            co_return;
        }
        QPointer<PreferencesStore> preferences = m_preferences;
        const std::function<QCoro::Task<>()> markPending = [preferences]() -> QCoro::Task<> {
            if (!preferences)
                throw StateError(QStringLiteral("no preferences"));
            co_await preferences->setValue(kPending, true);
        };
        // Set before the clean-up begins, so that a process ending halfway through still leaves
        // the flag for the next start.
        co_await step("markPending", markPending);
        const auto [signedOut, all] = co_await cleanUp(&pass);
        result = {
            all ? AccountDeletionOutcome::Completed : AccountDeletionOutcome::CompletedWithPendingCleanup, signedOut};
    };
    try {
        // operation and result live in this coroutine's frame, so the references captured by the
        // lambda hold until the gate is done.
        co_await m_services.gate->serialized(operation);
    } catch (const std::exception& e) {
        qWarning("account deletion failed: %s", e.what());
        result = {};
    }
    co_return result;
}

// Without a flag it answers true and never enters the gate. Missing preferences or an unreadable
// flag answer false, since it is then unknown whether anything is pending.
QCoro::Task<bool> AccountDeletionService::finishPendingCleanup()
{
    if (!m_preferences)
        co_return false;
    bool pending = false;
    try {
        QPointer<PreferencesStore> preferences = m_preferences;
        pending = (co_await preferences->value(kPending)).toBool();
    } catch (const std::exception& e) {
        qWarning("account deletion: the pending clean-up flag could not be read: %s", e.what());
        co_return false;
    }
    if (!pending)
        co_return true;
    // Remains false if the gate throws before the clean-up has given its answer.
    bool all = false;
    const SyncCoordinator::Operation operation
        = [this, &all](const SyncGatePass& pass) -> QCoro::Task<> { all = (co_await cleanUp(&pass)).second; };
    try {
        co_await m_services.gate->serialized(operation);
    } catch (const std::exception& e) {
        qWarning("account deletion: the pending clean-up failed: %s", e.what());
    }
    co_return all;
}

} // namespace velmora
