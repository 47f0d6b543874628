/*
 * Checks the guard that stops a release build with unusable outgoing addresses. The guard applies
 * a per-value rule to the API and the web setting and throws one error naming each bad one; the
 * helper turns that error into its message, with an empty string meaning that both passed.
 */
#include "core/config/app_config.h"
#include "core/utils/app_error.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {
QString guardMessage(const QString& api, const QString& web)
{
    try {
        assertReleaseConfigSafe(AppConfig{api, web});
    } catch (const StateError& e) {
        return e.message();
    }
    return {};
}
} // namespace

TEST(ConfigGuard, DefaultsAndProductionValuesPass)
{
    EXPECT_NO_THROW(assertReleaseConfigSafe());
    EXPECT_TRUE(guardMessage(AppConfig::productionApiBaseUrl, AppConfig::productionWebBaseUrl).isEmpty());
}

TEST(ConfigGuard, ProblemOfEachKindOfValue)
{
    const struct {
        const char* value;
        const char* problem;
    } cases[] = {
        {"https://api.example.com", ""},
        {"https://api.example.com/v1/", ""},
        {"", "scheme が無い（https:// を付ける）"},
        {"api.example.com", "scheme が無い（https:// を付ける）"},
        {"http://example.com", "https でない（http://）"},
        {"ftp://example.com", "https でない（ftp://）"},
        {"https://", "host が空"},
        {"https://localhost:8080", "ローカルホスト＝ユーザー端末自身を指している"},
        {"https://127.0.0.1", "ローカルホスト＝ユーザー端末自身を指している"},
        {"https://10.0.2.2", "ローカルホスト＝ユーザー端末自身を指している"},
        {"https://[::1]:443", "ローカルホスト＝ユーザー端末自身を指している"},
        {"https://exa mple.com", "URL としてパースできない"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(releaseUrlProblem(QString::fromUtf8(c.value)), QString::fromUtf8(c.problem)) << c.value;
}

TEST(ConfigGuard, MessageListsEveryBadSettingInOrder)
{
    const QString message = guardMessage(QStringLiteral("http://example.com"), QString());
    // Both settings are bad here: API comes before WEB, they are joined by " / ", and an empty
    // value is shown as unset.
    EXPECT_EQ(message,
        QStringLiteral("release ビルドの外部送信先が出荷できる形になっていません（"
                       "API_BASE_URL=http://example.com → https でない（http://） / "
                       "WEB_BASE_URL=(未設定) → scheme が無い（https:// を付ける））。"
                       "release の既定値は AppConfig.productionApiBaseUrl / productionWebBaseUrl です（"
                       "cmake -Dで上書きした場合はその値を確認してください）。"));
}

TEST(ConfigGuard, OnlyTheBadSettingIsListed)
{
    const QString message
        = guardMessage(QStringLiteral("https://api.example.com"), QStringLiteral("https://localhost"));
    EXPECT_FALSE(message.contains(QStringLiteral("API_BASE_URL")));
    EXPECT_TRUE(message.contains(QStringLiteral("WEB_BASE_URL=https://localhost → ローカルホスト")));
}

TEST(ConfigGuard, PrivacyPolicyUnderTheWebBase)
{
    // The base ends in a slash, and the result still has a single one before "privacy".
    EXPECT_EQ(AppConfig({QString(), QStringLiteral("https://velmora.example/")}).privacyPolicyUrl(),
        QStringLiteral("https://velmora.example/privacy"));
}
