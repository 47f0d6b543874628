/*
 * Sends authenticated DELETE requests and turns the answers into JSON objects or exceptions.
 * sendDelete asks the session for a token, sends, and on a 401 lets the session refresh before one
 * last attempt; the latest response goes through decodeApiResponse. The session and the HTTP
 * client are borrowed, so both must outlive this object and its running requests.
 */
#include "core/account/api_client.h"

#include "core/account/auth_session.h"
#include "core/account/json_body.h"
#include "core/account/timeout_client.h"
#include "core/account/transport_guard.h"

namespace velmora {

namespace {
const QByteArray kJsonContentType = QByteArrayLiteral("application/json; charset=utf-8");
} // namespace

// The base class is built first, so body is copied into the message before the move into m_body
// empties it.
ApiException::ApiException(int status, QString body)
    : AppError(QStringLiteral("ApiException(%1): ").arg(status) + body)
    , m_status(status)
    , m_body(std::move(body))
{
}

ApiClientImpl::ApiClientImpl(QString baseUrl, AuthSession* session, const TimeoutClient& client)
    : m_baseUrl(std::move(baseUrl))
    , m_session(session)
    , m_client(client)
{
}

QCoro::Task<QString> ApiClientImpl::resolveToken() const
{
    if (!m_session)
        co_return QString();
    const std::optional<QString> token = co_await m_session->currentAccessToken();
    co_return token.value_or(QString());
}

QCoro::Task<HttpResponse> ApiClientImpl::sendWith(QByteArray method, QString path, QString token) const
{
    // A DELETE carries no user data: only the token is a secret here.
    assertTransportSecure(m_baseUrl, !token.isEmpty());
    HttpRequest request{std::move(method), QUrl(m_baseUrl + path), {{"Content-Type", kJsonContentType}}, {}};
    if (!token.isEmpty())
        request.headers.append({QByteArrayLiteral("Authorization"), "Bearer " + token.toUtf8()});
    co_return co_await m_client.send(std::move(request));
}

QCoro::Task<QJsonObject> ApiClientImpl::sendDelete(QString path)
{
    QString token = co_await resolveToken();
    HttpResponse response = co_await sendWith(QByteArrayLiteral("DELETE"), path, token);
    // A second 401 is not retried: it reaches decodeApiResponse and is thrown as
    // ApiException(401), as is the first one when the refresh answers false.
    if (response.status == 401 && m_session) {
        const bool refreshed = co_await m_session->tryRefresh();
        if (refreshed) {
            // tryRefresh answers only a bool, so the new token has to be fetched from the session.
            token = co_await resolveToken();
            response = co_await sendWith(QByteArrayLiteral("DELETE"), path, token);
        }
    }
    co_return decodeApiResponse(response);
}

QJsonObject decodeApiResponse(const HttpResponse& response)
{
    if (response.status < 200 || response.status > 299)
        throw ApiException(response.status, bodyText(response));
    return jsonObjectOf(bodyText(response), QStringLiteral("Expected a JSON object but got: "));
}

} // namespace velmora
