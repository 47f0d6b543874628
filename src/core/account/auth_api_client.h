#pragma once

#include "core/account/auth_tokens.h"
#include "core/utils/app_error.h"

#include <QCoroTask>

namespace velmora {

class TimeoutClient;

// A non-2xx answer of the sign-in service. Text: "AuthApiException(<status>): <body>".
class AuthApiException : public AppError {
public:
    AuthApiException(int status, QString body);
    [[nodiscard]] int status() const { return m_status; }

private:
    int m_status;
};

// Token refresh and sign-out at the service. Both run the transport guard first.
class AuthApiClient {
public:
    AuthApiClient(QString baseUrl, const TimeoutClient& client);

    [[nodiscard]] QCoro::Task<AuthTokens> refresh(QString refreshToken) const;
    [[nodiscard]] QCoro::Task<> logout(QString accessToken, QString refreshToken) const;

private:
    [[nodiscard]] QCoro::Task<QJsonObject> post(QString path, QString bearer, QString refreshToken) const;

    QString m_baseUrl;
    const TimeoutClient& m_client;
};

} // namespace velmora
