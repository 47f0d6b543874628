/*
 * Posts the refresh token to the service, either to trade it for new tokens or to sign out. Both
 * calls go through post(), which turns a status outside 200 to 299 into AuthApiException and
 * anything but a JSON object into FormatError.
 */
#include "core/account/auth_api_client.h"

#include "core/account/json_body.h"
#include "core/account/timeout_client.h"
#include "core/account/transport_guard.h"

#include <QJsonDocument>

namespace velmora {

AuthApiException::AuthApiException(int status, QString body)
    : AppError(QStringLiteral("AuthApiException(%1): ").arg(status) + body)
    , m_status(status)
{
}

AuthApiClient::AuthApiClient(QString baseUrl, const TimeoutClient& client)
    : m_baseUrl(std::move(baseUrl))
    , m_client(client)
{
}

QCoro::Task<QJsonObject> AuthApiClient::post(QString path, QString bearer, QString refreshToken) const
{
    // Always checked as carrying a secret, even without a bearer, because the refresh token
    // travels in the body.
    assertTransportSecure(m_baseUrl, true);
    QJsonObject payload;
    payload.insert(QStringLiteral("refresh_token"), refreshToken);
    HttpRequest request{QByteArrayLiteral("POST"), QUrl(m_baseUrl + path),
        {{"Content-Type", "application/json; charset=utf-8"}}, QJsonDocument(payload).toJson(QJsonDocument::Compact)};
    // refresh() passes no bearer, so only logout() sends an Authorization header.
    if (!bearer.isEmpty())
        request.headers.append({QByteArrayLiteral("Authorization"), "Bearer " + bearer.toUtf8()});
    const HttpResponse response = co_await m_client.send(std::move(request));
    if (response.status < 200 || response.status > 299)
        throw AuthApiException(response.status, bodyText(response));
    co_return jsonObjectOf(bodyText(response), QStringLiteral("JSON object を期待: "));
}

QCoro::Task<AuthTokens> AuthApiClient::refresh(QString refreshToken) const
{
    const QJsonObject answer = co_await post(QStringLiteral("/api/accounts/app/token/refresh/"), {}, refreshToken);
    co_return AuthTokens::fromLoginResponse(answer);
}

QCoro::Task<> AuthApiClient::logout(QString accessToken, QString refreshToken) const
{
    // The answer's content is dropped, but a failed status still throws to the caller.
    co_await post(QStringLiteral("/api/accounts/app/logout/"), accessToken, refreshToken);
}

} // namespace velmora
