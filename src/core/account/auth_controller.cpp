/*
 * Keeps the signed-in status in step with the token store and runs token refreshes and sign-outs.
 * Becoming unauthenticated raises m_generation; restore and refreshOnce note the number before
 * they suspend and drop their result if it has changed when they resume. tryRefresh wraps
 * refreshOnce so that concurrent callers wait for one shared Completion. These coroutines also
 * hold a QPointer to the controller, since it can be destroyed while they are suspended.
 */
#include "core/account/auth_controller.h"

#include "core/utils/completion.h"

#include "core/account/auth_api_client.h"
#include "core/account/token_store.h"
#include "core/utils/fire_and_forget.h"

namespace velmora {

AuthController::AuthController(TokenStore& store, const AuthApiClient& api, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_api(api)
{
}

AuthController::~AuthController() = default;

void AuthController::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

QCoro::Task<> AuthController::restore()
{
    QPointer<AuthController> self(this);
    const int generation = m_generation;
    std::optional<QString> access;
    QString problem;
    try {
        access = co_await m_store.readAccess();
    } catch (const std::exception& e) {
        // Never a fallback: without the keychain nobody is signed in on this run.
        problem = QString::fromUtf8(e.what());
    }
    if (!self || generation != m_generation)
        co_return;
    const bool problemChanged = m_keychainProblem != problem;
    const Status before = m_status;
    m_keychainProblem = problem;
    setStatus(access ? Status::Authenticated : Status::Unauthenticated);
    // statusChanged also announces a changed keychain problem, and setStatus is silent when the
    // status stays the same. Going from Unknown to Unauthenticated emits there; staying
    // Unauthenticated with a new problem emits here.
    if (problemChanged && m_status == before)
        Q_EMIT statusChanged();
}

QCoro::Task<std::optional<QString>> AuthController::currentAccessToken()
{
    return m_store.readAccess();
}

QCoro::Task<bool> AuthController::tryRefresh()
{
    // The local shared_ptr keeps the Completion alive while waiting, even if m_flight is reset
    // meanwhile.
    if (std::shared_ptr<Completion<bool>> flight = m_flight) {
        const bool result = co_await flight->wait();
        co_return result;
    }
    QPointer<AuthController> self(this);
    const auto flight = std::make_shared<Completion<bool>>();
    // Published before the first suspension, so a caller arriving during the refresh joins it
    // instead of starting another.
    m_flight = flight;
    const bool result = co_await refreshOnce();
    // A sign-out may have cleared m_flight and a later call may have put its own there, so only
    // this call's flight is removed. It goes before finish(), so that a caller asking afterwards
    // starts a new refresh.
    if (self && m_flight == flight)
        m_flight = nullptr;
    flight->finish(result);
    co_return result;
}

QCoro::Task<bool> AuthController::refreshOnce()
{
    QPointer<AuthController> self(this);
    const int generation = m_generation;
    std::optional<QString> refreshToken;
    try {
        refreshToken = co_await m_store.readRefresh();
    } catch (const std::exception& e) {
        // The keychain is unavailable, which says nothing about the session.
        qWarning("account: the refresh token could not be read: %s", e.what());
        co_return false;
    }
    if (!self)
        co_return false;
    // Having no stored refresh token counts as a refusal: the session ends without a request.
    bool refused = !refreshToken;
    std::optional<AuthTokens> tokens;
    if (refreshToken) {
        try {
            tokens = co_await m_api.refresh(*refreshToken);
        } catch (const std::exception& e) {
            qWarning("account: token refresh failed: %s", e.what());
            refused = true;
        }
    }
    if (!self)
        co_return false;
    if (refused) {
        // A changed generation means the session was already ended elsewhere, so the store is left
        // alone.
        if (generation == m_generation) {
            try {
                co_await becomeUnauthenticated();
            } catch (const std::exception& e) {
                qWarning("account: the tokens could not be cleared: %s", e.what());
            }
        }
        co_return false;
    }
    // Without this check, save() would put tokens back into a store that a sign-out has just
    // cleared.
    if (generation != m_generation)
        co_return false;
    try {
        co_await m_store.save(*tokens);
    } catch (const std::exception& e) {
        qWarning("account: the refreshed tokens could not be stored: %s", e.what());
        co_return false;
    }
    co_return true;
}

QCoro::Task<> AuthController::becomeUnauthenticated()
{
    QPointer<AuthController> self(this);
    // Raised before the first suspension, so a refresh or restore that resumes during clear()
    // already sees the new number.
    ++m_generation;
    m_flight = nullptr;
    co_await m_store.clear();
    if (self)
        setStatus(Status::Unauthenticated);
}

QCoro::Task<> AuthController::logout()
{
    std::optional<QString> access;
    std::optional<QString> refresh;
    // Both tokens must be read before becomeUnauthenticated clears them. A failed read leaves at
    // least one empty, so the sign-out goes on here and the service is not told.
    try {
        access = co_await m_store.readAccess();
        refresh = co_await m_store.readRefresh();
    } catch (const std::exception& e) {
        qWarning("account: the tokens could not be read before signing out: %s", e.what());
    }
    co_await becomeUnauthenticated();
    if (!access || !refresh)
        co_return;
    // The lambda takes the client's address and copies of the tokens instead of this, so the
    // request does not need the controller, only the client, to live on.
    const AuthApiClient* api = &m_api;
    fireAndForget("sign-out at the service",
        [api, access = *access, refresh = *refresh]() -> QCoro::Task<> { co_await api->logout(access, refresh); });
}

} // namespace velmora
