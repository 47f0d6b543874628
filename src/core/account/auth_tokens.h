#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace velmora {

struct AuthTokens {
    QString access;
    QString refresh;
    std::optional<QString> username{};

    bool operator==(const AuthTokens&) const = default;

    // Throws FormatError naming the missing or malformed token.
    [[nodiscard]] static AuthTokens fromLoginResponse(const QJsonObject& json);
};

} // namespace velmora
