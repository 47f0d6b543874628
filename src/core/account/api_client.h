#pragma once

#include "core/account/http_exchange.h"

#include <QCoroTask>
#include <QJsonObject>

namespace velmora {

class AuthSession;
class TimeoutClient;

// A non-2xx answer of the service. Text: "ApiException(<status>): <body>".
class ApiException : public AppError {
public:
    ApiException(int status, QString body);
    [[nodiscard]] int status() const { return m_status; }
    [[nodiscard]] const QString& body() const { return m_body; }

private:
    int m_status;
    QString m_body;
};

// The service's web API, with the signed-in user's token.
class ApiClient {
public:
    virtual ~ApiClient() = default;
    // An authenticated DELETE of base URL + path; the answer's JSON object.
    [[nodiscard]] virtual QCoro::Task<QJsonObject> sendDelete(QString path) = 0;
};

class ApiClientImpl : public ApiClient {
public:
    // Without a session every call goes without a token.
    ApiClientImpl(QString baseUrl, AuthSession* session, const TimeoutClient& client);

    QCoro::Task<QJsonObject> sendDelete(QString path) override;

private:
    [[nodiscard]] QCoro::Task<QString> resolveToken() const;
    [[nodiscard]] QCoro::Task<HttpResponse> sendWith(QByteArray method, QString path, QString token) const;

    QString m_baseUrl;
    AuthSession* m_session;
    const TimeoutClient& m_client;
};

// A 2xx answer's object (empty for an empty body). Throws ApiException for
// any other status and FormatError when the body is not a JSON object.
[[nodiscard]] QJsonObject decodeApiResponse(const HttpResponse& response);

} // namespace velmora
