#pragma once

#include "core/account/auth_tokens.h"

#include <QCoroTask>
#include <optional>

namespace velmora {

// Where the session's tokens live. Failures of the secure store throw.
class TokenStore {
public:
    virtual ~TokenStore() = default;
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> readAccess() = 0;
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> readRefresh() = 0;
    // The access token, the refresh token, then this installation's id.
    [[nodiscard]] virtual QCoro::Task<> save(AuthTokens tokens) = 0;
    // Removes both tokens.
    [[nodiscard]] virtual QCoro::Task<> clear() = 0;
    [[nodiscard]] virtual QCoro::Task<> clearLastUsername() = 0;
};

} // namespace velmora
