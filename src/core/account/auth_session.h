#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

namespace velmora {

// What the API transport asks of the signed-in session.
class AuthSession {
public:
    virtual ~AuthSession() = default;
    // The stored access token, or nothing.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> currentAccessToken() = 0;
    // True when new tokens were stored. Concurrent callers share one refresh.
    [[nodiscard]] virtual QCoro::Task<bool> tryRefresh() = 0;
};

} // namespace velmora
