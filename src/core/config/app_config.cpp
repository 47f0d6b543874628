/*
 * Holds the endpoints compiled into the build and refuses a release whose endpoints could not work
 * for users. The zero-argument check reads the build's values and passes them to the overload that
 * takes a config. That one runs releaseUrlProblem() on each endpoint and throws a single error
 * listing the problems found.
 */
#include "core/config/app_config.h"

#include "core/utils/app_error.h"

#include <QUrl>

namespace velmora {

namespace {
// How a build overrides the endpoints.
constexpr char kDefineOption[] = "cmake -D";
} // namespace

const QString AppConfig::productionApiBaseUrl = QStringLiteral("https://api.velmora.example");
const QString AppConfig::productionWebBaseUrl = QStringLiteral("https://velmora.example");

AppConfig AppConfig::fromBuild()
{
    return {QStringLiteral(VELMORA_API_BASE_URL), QStringLiteral(VELMORA_WEB_BASE_URL)};
}

QString AppConfig::privacyPolicyUrl() const
{
    QString base = webBaseUrl;
    // Strips every trailing slash, so a base ending in two still gives one slash before "privacy".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/privacy");
}

bool isLoopbackHost(const QString& host)
{
    static const QStringList loopback
        = {QStringLiteral("localhost"), QStringLiteral("127.0.0.1"), QStringLiteral("::1")};
    // An exact match after lower-casing: "LOCALHOST" matches, "localhost.example" does not. The
    // IPv6 entry has no brackets because QUrl::host() returns such hosts without them.
    return loopback.contains(host.toLower());
}

bool isLocalHost(const QString& host)
{
    return isLoopbackHost(host) || host == QLatin1String("10.0.2.2");
}

QString releaseUrlProblem(const QString& value)
{
    // An empty value parses as a URL without a scheme.
    const QUrl url(value, QUrl::StrictMode);
    // QUrl also reports an empty URL as invalid, so an empty value skips this test and gets the
    // missing-scheme message below.
    if (!value.isEmpty() && !url.isValid())
        return QStringLiteral("URL としてパースできない");
    const QString scheme = url.scheme().toLower();
    if (scheme.isEmpty())
        return QStringLiteral("scheme が無い（https:// を付ける）");
    if (scheme != QLatin1String("https"))
        return QStringLiteral("https でない（%1://）").arg(scheme);
    if (url.host().isEmpty())
        return QStringLiteral("host が空");
    if (isLocalHost(url.host()))
        return QStringLiteral("ローカルホスト＝ユーザー端末自身を指している");
    return {};
}

void assertReleaseConfigSafe(const AppConfig& config)
{
    const std::pair<const char*, QString> settings[]
        = {{"API_BASE_URL", config.apiBaseUrl}, {"WEB_BASE_URL", config.webBaseUrl}};
    // Collects the problems of both settings before throwing, so one failure names everything to
    // correct.
    QStringList items;
    for (const auto& [name, value] : settings) {
        const QString problem = releaseUrlProblem(value);
        if (problem.isEmpty())
            continue;
        items << QStringLiteral("%1=%2 → %3")
                     .arg(QLatin1String(name), value.isEmpty() ? QStringLiteral("(未設定)") : value, problem);
    }
    if (items.isEmpty())
        return;
    throw StateError(QStringLiteral("release ビルドの外部送信先が出荷できる形になっていません（")
        + items.join(QStringLiteral(" / "))
        + QStringLiteral("）。release の既定値は AppConfig.productionApiBaseUrl / productionWebBaseUrl です（")
        + QLatin1String(kDefineOption) + QStringLiteral("で上書きした場合はその値を確認してください）。"));
}

void assertReleaseConfigSafe()
{
    assertReleaseConfigSafe(AppConfig::fromBuild());
}

} // namespace velmora
