/*
 * Builds the account objects on one shared network manager and connects them, then brings the
 * account side up at start. Requests of the API client get a 60 second timeout and those of the
 * sign-in client 15 seconds. start() finishes a pending deletion before it restores the signed-in
 * status, so leftovers of a deleted account are cleared first.
 */
#include "core/account/account_services.h"

#include "core/account/account_deletion_service.h"
#include "core/account/api_client.h"
#include "core/account/auth_api_client.h"
#include "core/account/auth_controller.h"
#include "core/account/auto_reconcile.h"
#include "core/account/secure_token_store.h"
#include "core/account/sync_coordinator.h"
#include "core/account/timeout_client.h"

#include <QNetworkAccessManager>
#include <QPointer>

namespace velmora {

using namespace std::chrono_literals;

// Members are initialised in declaration order, and later ones take references or pointers to
// earlier ones, so reordering the fields in the header would break the wiring.
AccountServices::AccountServices(Setup setup, QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_apiHttp(std::make_unique<TimeoutClient>(*m_network, 60s))
    , m_authHttp(std::make_unique<TimeoutClient>(*m_network, 15s))
    , m_authApi(std::make_unique<AuthApiClient>(setup.apiBaseUrl, *m_authHttp))
    , m_tokens(std::make_unique<SecureTokenStore>(setup.keychain, PrefsInstallationIdStore(setup.preferences)))
    , m_auth(new AuthController(*m_tokens, *m_authApi, this))
    , m_api(std::make_unique<ApiClientImpl>(setup.apiBaseUrl, m_auth, *m_apiHttp))
    , m_sync(new SyncCoordinator(std::move(setup.resetSyncRecords), this))
    , m_reconcile(new AutoReconcileRunner(m_auth, this))
{
    // Sign-out goes through a guarded pointer and does nothing once the controller is gone.
    QPointer<AuthController> auth = m_auth;
    m_deletion
        = std::make_unique<AccountDeletionService>(AccountDeletionService::Services{m_api.get(), m_sync, m_tokens.get(),
            [auth]() -> QCoro::Task<> {
                if (auth)
                    co_await auth->logout();
            },
            setup.preferences});
}

// Defined here because the unique_ptr members need their complete types for destruction, and the
// header only declares them.
AccountServices::~AccountServices() = default;

// Converting to the base reference likewise needs the complete store type.
TokenStore& AccountServices::tokens() const
{
    return *m_tokens;
}

QCoro::Task<> AccountServices::start(bool storeWritable)
{
    // This object may be destroyed while the clean-up is suspended, so the guard is tested before
    // a member is used again.
    QPointer<AccountServices> self(this);
    if (storeWritable)
        co_await m_deletion->finishPendingCleanup();
    if (self)
        co_await m_auth->restore();
}

} // namespace velmora
