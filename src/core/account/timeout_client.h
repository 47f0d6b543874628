#pragma once

#include "core/account/http_exchange.h"

#include <QCoroTask>
#include <QPointer>
#include <chrono>

class QNetworkAccessManager;

namespace velmora {

// Sends one request and holds the whole answer in memory, within limits:
// the head within the time-out, the body within a second time-out of the
// same length, and no more than kMaxBodyBytes of body. Redirects are answered
// as they are, never followed, so headers never travel to another origin.
// TLS errors fail the call; they are never ignored.
class TimeoutClient {
public:
    static constexpr qint64 kMaxBodyBytes = 33'554'432;

    TimeoutClient(QNetworkAccessManager& network, std::chrono::milliseconds timeout);

    // Throws TransportError for a time-out, a failed connection or an answer too big.
    [[nodiscard]] QCoro::Task<HttpResponse> send(HttpRequest request) const;
    [[nodiscard]] std::chrono::milliseconds timeout() const { return m_timeout; }

private:
    QPointer<QNetworkAccessManager> m_network;
    std::chrono::milliseconds m_timeout;
};

} // namespace velmora
