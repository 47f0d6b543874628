/*
 * Builds the real account classes on top of fake storage and a local scripted server. Calls go
 * from the API clients through the timeout client and LoopbackOnlyNetwork to LoopbackHttpServer,
 * while the token store works on the fake keychain and preferences. Tests preset or inspect either
 * end directly.
 */
#pragma once

#include "core/account/api_client.h"
#include "core/account/auth_api_client.h"
#include "core/account/auth_controller.h"
#include "core/account/secure_token_store.h"
#include "core/account/timeout_client.h"
#include "support/fake_platform.h"
#include "support/loopback_http_server.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

namespace velmora::testing {

// Refuses to reach anything but this machine: a request for another host is
// a test failure and goes to a closed local port instead.
class LoopbackOnlyNetwork : public QNetworkAccessManager {
public:
    // Counts attempts, including those for other hosts that get redirected.
    int requestsMade = 0;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override
    {
        ++requestsMade;
        const QString host = request.url().host();
        if (host == QLatin1String("127.0.0.1") || host == QLatin1String("::1") || host == QLatin1String("localhost"))
            return QNetworkAccessManager::createRequest(op, request, data);
        ADD_FAILURE() << "a request left this machine: " << qPrintable(request.url().toString());
        QNetworkRequest closed(request);
        // The caller still receives a normal reply object to wait on, while the original address
        // is never contacted.
        closed.setUrl(QUrl(QStringLiteral("http://127.0.0.1:9/")));
        return QNetworkAccessManager::createRequest(op, closed, data);
    }
};

// The account side over fake platform services and a scripted local server.
struct AccountRig {
    // Members are initialised in declaration order, not in the order written here. The server is
    // therefore already listening when baseUrl() is read for the two clients.
    explicit AccountRig(LoopbackHttpServer::Script script, std::chrono::milliseconds timeout = std::chrono::seconds(5))
        : server(std::move(script))
        , http(network, timeout)
        , authApi(server.baseUrl(), http)
        , store(&keychain, PrefsInstallationIdStore(&preferences))
        , auth(store, authApi)
        , api(server.baseUrl(), &auth, http)
    {
    }

    // Tokens stored by this installation, as a sign-in would leave them.
    void signIn(const QString& access, const QString& refresh)
    {
        // The same id goes into both the preferences and the keychain, which is what makes the
        // tokens count as this installation's own. Writing to the maps directly leaves the call
        // log empty.
        preferences.values.insert(
            QStringLiteral("installation_id"), QStringLiteral("0123456789abcdef0123456789abcdef"));
        keychain.items.insert(QStringLiteral("velmora.auth.access"), access);
        keychain.items.insert(QStringLiteral("velmora.auth.refresh"), refresh);
        keychain.items.insert(
            QStringLiteral("velmora.auth.installation"), QStringLiteral("0123456789abcdef0123456789abcdef"));
    }

    // Paths are compared whole, so a request with a query string would not match the bare path.
    [[nodiscard]] int requestsTo(const QByteArray& path) const
    {
        int count = 0;
        for (const RecordedRequest& request : server.requests)
            count += request.path == path ? 1 : 0;
        return count;
    }

    CallLog log;
    // The fakes, server and network stay above the classes that use them, so they are built
    // earlier and destroyed later.
    FakeKeychain keychain{&log};
    FakePreferences preferences{&log};
    LoopbackHttpServer server;
    LoopbackOnlyNetwork network;
    TimeoutClient http;
    AuthApiClient authApi;
    SecureTokenStore store;
    AuthController auth;
    ApiClientImpl api;
};

inline const QByteArray kRefreshPath = "/api/accounts/app/token/refresh/";
inline const QByteArray kLogoutPath = "/api/accounts/app/logout/";
inline const QByteArray kMePath = "/api/accounts/me/";

inline QByteArray tokensJson(const QByteArray& access, const QByteArray& refresh)
{
    // Nothing is escaped, so tokens must not contain quotes or backslashes.
    return R"({"access_token":")" + access + R"(","refresh_token":")" + refresh + R"("})";
}

} // namespace velmora::testing
