#pragma once

#include <QCoroTask>
#include <QPointer>
#include <functional>

namespace velmora {

class ApiClient;
class PreferencesStore;
class SyncCoordinator;
class SyncGatePass;
class TokenStore;

enum class AccountDeletionOutcome { Completed, CompletedWithPendingCleanup, Failed };

struct AccountDeletionResult {
    AccountDeletionOutcome outcome = AccountDeletionOutcome::Failed;
    bool signedOut = false;
};

// Deletes the account at the service, then clears its traces here. Runs as
// one operation of the sync gate. While a clean-up step has failed the
// preference kPendingKey stays set, and the next start finishes the clean-up.
class AccountDeletionService {
public:
    static constexpr char kPendingKey[] = "account_deletion_cleanup_pending";

    struct Services {
        ApiClient* api = nullptr;
        SyncCoordinator* gate = nullptr;
        TokenStore* tokens = nullptr;
        std::function<QCoro::Task<>()> signOut{};
        PreferencesStore* preferences = nullptr;
    };

    explicit AccountDeletionService(Services services);

    // Never throws.
    [[nodiscard]] QCoro::Task<AccountDeletionResult> deleteAccount();
    // When an earlier deletion left its clean-up pending, runs the clean-up
    // steps again; true when nothing is left pending. Never throws.
    [[nodiscard]] QCoro::Task<bool> finishPendingCleanup();

private:
    // resetSyncRecords, clearLastUsername, signOut, each on its own; then
    // clearFlag when all three succeeded. Answers whether sign-out succeeded
    // and whether everything did.
    [[nodiscard]] QCoro::Task<std::pair<bool, bool>> cleanUp(const SyncGatePass* pass);

    Services m_services;
    QPointer<PreferencesStore> m_preferences;
};

} // namespace velmora
