/*
 * Turns a token answer of the service into AuthTokens: both tokens must be non-empty strings,
 * while a username that is missing or not a string is left unset.
 */
#include "core/account/auth_tokens.h"

#include "core/account/json_body.h"

namespace velmora {

namespace {
QString requiredToken(const QJsonObject& json, const QString& key)
{
    const QJsonValue value = json.value(key);
    if (!value.isString() || value.toString().isEmpty())
        throw FormatError(key + QStringLiteral(" が無い/不正なログインレスポンス"));
    return value.toString();
}
} // namespace

AuthTokens AuthTokens::fromLoginResponse(const QJsonObject& json)
{
    // Braced initializers run left to right, so when both tokens are bad the exception names
    // access_token.
    AuthTokens tokens{requiredToken(json, QStringLiteral("access_token")),
        requiredToken(json, QStringLiteral("refresh_token")), std::nullopt};
    const QJsonValue username = json.value(QStringLiteral("username"));
    if (username.isString())
        tokens.username = username.toString();
    return tokens;
}

} // namespace velmora
