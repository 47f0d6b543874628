#pragma once

#include <QCoroTask>
#include <QObject>
#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace velmora {

class AccountDeletionService;
class ApiClient;
class AuthApiClient;
class AuthController;
class AutoReconcileRunner;
class KeychainStore;
class PreferencesStore;
class SecureTokenStore;
class SyncCoordinator;
class TimeoutClient;
class TokenStore;

// The account side, wired once: the transport, the tokens, the signed-in
// status, the sync gate and account deletion. Nothing here touches the
// network until a call needs it.
class AccountServices : public QObject {
    Q_OBJECT
public:
    struct Setup {
        QString apiBaseUrl;
        KeychainStore* keychain = nullptr;
        PreferencesStore* preferences = nullptr;
        // Clears every trace of synchronisation in one transaction.
        std::function<QCoro::Task<>()> resetSyncRecords{};
    };

    explicit AccountServices(Setup setup, QObject* parent = nullptr);
    ~AccountServices() override;

    [[nodiscard]] AuthController* auth() const { return m_auth; }
    [[nodiscard]] TokenStore& tokens() const;
    [[nodiscard]] ApiClient& api() const { return *m_api; }
    [[nodiscard]] SyncCoordinator* sync() const { return m_sync; }
    [[nodiscard]] AccountDeletionService& deletion() const { return *m_deletion; }
    [[nodiscard]] AutoReconcileRunner* reconcileRunner() const { return m_reconcile; }

    // At start: when the store may be written, finishes a deletion's pending
    // clean-up first; then restores the signed-in status from the keychain.
    [[nodiscard]] QCoro::Task<> start(bool storeWritable);

private:
    QNetworkAccessManager* m_network;
    std::unique_ptr<TimeoutClient> m_apiHttp;
    std::unique_ptr<TimeoutClient> m_authHttp;
    std::unique_ptr<AuthApiClient> m_authApi;
    std::unique_ptr<SecureTokenStore> m_tokens;
    AuthController* m_auth;
    std::unique_ptr<ApiClient> m_api;
    SyncCoordinator* m_sync;
    std::unique_ptr<AccountDeletionService> m_deletion;
    AutoReconcileRunner* m_reconcile;
};

} // namespace velmora
