/*
 * Decides whether a base URL may carry a secret by parsing it strictly, then looking at its scheme
 * and host. Both public functions share one parser, and the list of loopback names comes from the
 * configuration code.
 */
#include "core/account/transport_guard.h"

#include "core/config/app_config.h"
#include "core/utils/app_error.h"

#include <QUrl>

namespace velmora {

namespace {
std::optional<QUrl> absoluteUrl(const QString& text)
{
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return std::nullopt;
    return url;
}
} // namespace

bool isLocalHostUrl(const QString& url)
{
    const auto parsed = absoluteUrl(url);
    return parsed && isLoopbackHost(parsed->host());
}

void assertTransportSecure(const QString& baseUrl, bool sendsSecret)
{
    // Without a secret the URL is not even parsed, so a malformed one passes here.
    if (!sendsSecret)
        return;
    const auto url = absoluteUrl(baseUrl);
    if (!url)
        throw StateError(QStringLiteral("baseUrl をパースできず安全性を確認できないため秘密の送信を拒否: ") + baseUrl);
    const QString scheme = url->scheme().toLower();
    if (scheme == QLatin1String("https") || isLoopbackHost(url->host()))
        return;
    throw StateError(QStringLiteral("平文 ") + scheme + QStringLiteral(":// で非ローカルホスト（") + url->host()
        + QStringLiteral("）に秘密（トークン）を送ろうとした。トークン漏洩防止のため拒否。本番は https:// "
                         "を使うこと（API_BASE_URL を確認）。"));
}

} // namespace velmora
