#include "core/account/timeout_client.h"

#include "core/account/http_reply_reader.h"

#include <QCoroSignal>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>

namespace velmora {

namespace {
// What Qt may hold for a reply before it is read: the size cap is checked
// as the body arrives, so a huge answer never sits in memory whole.
constexpr qint64 kReadBufferBytes = 1 << 20;
} // namespace

TimeoutClient::TimeoutClient(QNetworkAccessManager& network, std::chrono::milliseconds timeout)
    : m_network(&network)
    , m_timeout(timeout)
{
}

QCoro::Task<HttpResponse> TimeoutClient::send(HttpRequest request) const
{
    if (!m_network)
        throw TransportError(QStringLiteral("通信の準備ができていません"));
    QNetworkRequest networkRequest(request.url);
    for (const auto& [name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    networkRequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);

    // Guarded: the reply goes with the network manager, possibly while this waits.
    QPointer<QNetworkReply> reply = m_network->sendCustomRequest(networkRequest, request.method, request.body);
    const auto release = qScopeGuard([&reply] {
        if (reply)
            reply->deleteLater();
    });
    reply->setReadBufferSize(kReadBufferBytes);
    // Read before waiting: this client may be gone when the reply ends (a
    // sign-out's last call outlives the window that made it).
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(m_timeout).count();
    HttpReplyReader reader(reply.data(), m_timeout, kMaxBodyBytes);
    if (reader.outcome() == HttpReplyReader::Outcome::Pending)
        co_await qCoro(&reader, &HttpReplyReader::done);

    switch (reader.outcome()) {
    case HttpReplyReader::Outcome::Complete:
        break;
    case HttpReplyReader::Outcome::HeadTimedOut:
        throw TransportError(QStringLiteral("サーバーから %1 秒以内に応答がありませんでした").arg(seconds));
    case HttpReplyReader::Outcome::BodyTimedOut:
        throw TransportError(QStringLiteral("サーバーの応答が %1 秒以内に届き終わりませんでした").arg(seconds));
    case HttpReplyReader::Outcome::TooLarge:
        throw TransportError(QStringLiteral("応答が大きすぎます（%1 バイトまで）").arg(kMaxBodyBytes));
    case HttpReplyReader::Outcome::Failed:
    case HttpReplyReader::Outcome::Pending:
        throw TransportError(QStringLiteral("サーバーと通信できませんでした: ") + reader.failure());
    }

    if (!reply)
        throw TransportError(QStringLiteral("サーバーと通信できませんでした: connection closed"));
    HttpResponse response;
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.reasonPhrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    response.redirect = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid();
    response.headers = reply->rawHeaderPairs();
    response.url = reply->url();
    response.body = reader.takeBody();
    co_return response;
}

} // namespace velmora
