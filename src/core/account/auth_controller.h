#pragma once

#include "core/account/auth_session.h"
#include <QObject>
#include <QPointer>
#include <memory>

namespace velmora {

template <class T> class Completion;
class AuthApiClient;
class TokenStore;

// The signed-in status and the session the API transport uses. A generation
// counter makes a refresh or restore that began before a sign-out harmless:
// its result is dropped instead of reviving the session.
class AuthController : public QObject, public AuthSession {
    Q_OBJECT
public:
    enum class Status { Unknown, Authenticated, Unauthenticated };
    Q_ENUM(Status)

    AuthController(TokenStore& store, const AuthApiClient& api, QObject* parent = nullptr);
    ~AuthController() override;

    [[nodiscard]] Status status() const { return m_status; }
    // Why the last restore could not read the keychain; empty when it could.
    [[nodiscard]] QString keychainProblem() const { return m_keychainProblem; }

    // Reads the stored access token once and sets the status from it. A
    // keychain that cannot be read leaves the user signed out for this run.
    [[nodiscard]] QCoro::Task<> restore();
    QCoro::Task<std::optional<QString>> currentAccessToken() override;
    QCoro::Task<bool> tryRefresh() override;
    // Signs out here at once; tells the service in the background when both
    // tokens were stored. A keychain failure while clearing propagates.
    [[nodiscard]] QCoro::Task<> logout();

Q_SIGNALS:
    void statusChanged();

private:
    [[nodiscard]] QCoro::Task<bool> refreshOnce();
    [[nodiscard]] QCoro::Task<> becomeUnauthenticated();
    void setStatus(Status status);

    TokenStore& m_store;
    const AuthApiClient& m_api;
    Status m_status = Status::Unknown;
    QString m_keychainProblem;
    int m_generation = 0;
    // The refresh in flight, shared by every caller that asks meanwhile.
    std::shared_ptr<Completion<bool>> m_flight;
};

} // namespace velmora
