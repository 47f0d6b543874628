/*
 * Checks the stored sign-in: which tokens are accepted at start, what a failed or overtaken
 * refresh does to them, and that they do not turn up in output. Each case builds its own
 * AccountRig, mostly seeds it with signIn(), loads that state with restore() and then acts through
 * await(). Results are read from the controller's status, the fake keychain and the requests the
 * server recorded.
 */
#include "account_rig.h"
#include "core/account/json_body.h"
#include "support/test_async.h"

#include <QElapsedTimer>
#include <QRegularExpression>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {
// Must match the keys that AccountRig::signIn() writes, or the checks for missing items would pass
// without testing anything.
const QString kAccess = QStringLiteral("velmora.auth.access");
const QString kRefresh = QStringLiteral("velmora.auth.refresh");
const QString kInstallation = QStringLiteral("velmora.auth.installation");
const QString kLastUser = QStringLiteral("velmora.auth.last_username");

ScriptedReply ok()
{
    return LoopbackHttpServer::send(200, "{}");
}

// Keeps the event loop running for a while, so that a late or unwanted request has time to show up
// before a test asserts there was none.
void settle(int ms = 200)
{
    QTest::qWait(ms);
}
} // namespace

// Three situations, each with a fresh rig: matching ids, an id missing from the preferences, and
// preferences that cannot be read.
TEST(InstallationBinding, TokensOfAnEarlierInstallationAreDroppedOnTheFirstRead)
{
    {
        AccountRig rig([](const RecordedRequest&) { return ok(); });
        rig.signIn(QStringLiteral("a1"), QStringLiteral("r1"));
        await(rig.auth.restore());
        EXPECT_EQ(rig.auth.status(), AuthController::Status::Authenticated);
        // The access token, the refresh token and the installation id: restoring removes nothing.
        EXPECT_EQ(rig.keychain.items.size(), 3);
    }
    {
        // The app was removed and installed again: the preferences went, the keychain stayed.
        AccountRig rig([](const RecordedRequest&) { return ok(); });
        rig.signIn(QStringLiteral("a1"), QStringLiteral("r1"));
        rig.keychain.items.insert(kLastUser, QStringLiteral("kana"));
        // The keychain now holds an id with no counterpart, so its tokens belong to no known
        // installation.
        rig.preferences.values.clear();
        await(rig.auth.restore());
        EXPECT_EQ(rig.auth.status(), AuthController::Status::Unauthenticated);
        EXPECT_FALSE(rig.keychain.items.contains(kAccess));
        EXPECT_FALSE(rig.keychain.items.contains(kRefresh));
        EXPECT_FALSE(rig.keychain.items.contains(kLastUser));
        // The emptied preferences must have received a new id of 32 lower-case hex digits.
        const QString id = rig.preferences.values.value(QStringLiteral("installation_id")).toString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(id).hasMatch()) << qPrintable(id);
        // Asked once per store.
        rig.log.calls.clear();
        // restore() has already compared the ids, so this read must not look up the installation
        // item again.
        EXPECT_EQ(await(rig.store.readAccess()), std::nullopt);
        EXPECT_FALSE(rig.log.contains(QStringLiteral("keychain.read velmora.auth.installation")));
    }
    {
        // Without an id nothing can be trusted and nothing is deleted.
        AccountRig rig([](const RecordedRequest&) { return ok(); });
        rig.signIn(QStringLiteral("a1"), QStringLiteral("r1"));
        rig.preferences.failing = true;
        EXPECT_EQ(await(rig.store.readAccess()), std::nullopt);
        // A failed read differs from a missing id: the tokens are withheld, but all three items
        // stay for a later attempt.
        EXPECT_EQ(rig.keychain.items.size(), 3);
    }
}

TEST(InstallationBinding, IdsComeFromTheSecureSourceAndSaveRecordsThem)
{
    const QString a = generateInstallationId();
    const QString b = generateInstallationId();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(a).hasMatch());
    EXPECT_NE(a, b);

    AccountRig rig([](const RecordedRequest&) { return ok(); });
    await(rig.store.save(AuthTokens{QStringLiteral("a1"), QStringLiteral("r1"), QStringLiteral("kana")}));
    const QStringList writes = rig.log.calls.filter(QStringLiteral("keychain.write"));
    // Comparing whole lists fixes the order as well as the keys, with the installation id written
    // last. The third value passed to save() causes no keychain write of its own.
    EXPECT_EQ(writes,
        (QStringList{QStringLiteral("keychain.write ") + kAccess, QStringLiteral("keychain.write ") + kRefresh,
            QStringLiteral("keychain.write ") + kInstallation}));
    // Both places must hold the same id, or the read below would reject the tokens just saved.
    EXPECT_EQ(rig.keychain.items.value(kInstallation), rig.preferences.values.value(QStringLiteral("installation_id")));
    EXPECT_EQ(await(rig.store.readAccess()), QStringLiteral("a1"));
}

TEST(AuthController, ARefreshAnswerWithoutARefreshTokenSignsTheUserOut)
{
    AccountRig rig([](const RecordedRequest&) { return LoopbackHttpServer::send(200, R"({"access_token":"a2"})"); });
    rig.signIn(QStringLiteral("a1"), QStringLiteral("r1"));
    await(rig.auth.restore());
    try {
        // Calling the client directly shows the underlying error; tryRefresh() below turns the
        // same answer into false and a sign-out.
        await(rig.authApi.refresh(QStringLiteral("r1")));
        ADD_FAILURE() << "no failure";
    } catch (const FormatError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("refresh_token が無い/不正なログインレスポンス"));
    }
    EXPECT_FALSE(await(rig.auth.tryRefresh()));
    EXPECT_EQ(rig.auth.status(), AuthController::Status::Unauthenticated);
    EXPECT_FALSE(rig.keychain.items.contains(kAccess));
    EXPECT_FALSE(rig.keychain.items.contains(kRefresh));
}

TEST(AuthController, SigningOutDuringARefreshStoresNothingAndStaysSignedOut)
{
    AccountRig rig([](const RecordedRequest& request) {
        if (request.path == kRefreshPath) {
            ScriptedReply slow = LoopbackHttpServer::send(200, tokensJson("a2", "r2"));
            // The delay holds the refresh open long enough for the sign-out to overtake it.
            slow.delayMs = 400;
            return slow;
        }
        return ok();
    });
    rig.signIn(QStringLiteral("a1"), QStringLiteral("r1"));
    await(rig.auth.restore());
    // The task starts running at once and is kept here unawaited, so the sign-out can happen while
    // it is under way.
    auto refresh = rig.auth.tryRefresh();
    // Requests are recorded before the reply delay, so a count of 1 shows that the refresh was
    // sent and is still unanswered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.requestsTo(kRefreshPath) == 1; }, 5000));
    await(rig.auth.logout());
    // The answer with a2 and r2 arrives after the sign-out and must be discarded, not stored.
    EXPECT_FALSE(await(std::move(refresh)));
    EXPECT_EQ(rig.auth.status(), AuthController::Status::Unauthenticated);
    EXPECT_FALSE(rig.keychain.items.contains(kAccess));
    EXPECT_FALSE(rig.keychain.items.contains(kRefresh));
    // The service heard of the sign-out with the tokens it knew.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.requestsTo(kLogoutPath) == 1; }, 5000));
    // The sign-out request is the last one sent. It must carry a1 and r1, as the refreshed pair
    // was never taken over.
    const RecordedRequest logout = rig.server.requests.last();
    EXPECT_EQ(logout.method, "POST");
    EXPECT_EQ(logout.headers.value("authorization"), "Bearer a1");
    EXPECT_EQ(logout.headers.value("content-type"), "application/json; charset=utf-8");
    EXPECT_EQ(logout.body, R"({"refresh_token":"r1"})");
}

TEST(AuthController, SignOutIsLocalAtOnceAndQuietWithoutBothTokens)
{
    {
        // The service never answers: the sign-out here does not wait for it.
        AccountRig rig([](const RecordedRequest&) { return ScriptedReply{ScriptedReply::Mode::StallHead}; });
        rig.signIn(QStringLiteral("a1"), QStringLiteral("r1"));
        await(rig.auth.restore());
        QElapsedTimer clock;
        clock.start();
        await(rig.auth.logout(), 2000);
        // The rig's network timeout is 5 seconds by default, so a sign-out that waited for the
        // service would break this limit.
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(rig.auth.status(), AuthController::Status::Unauthenticated);
        EXPECT_TRUE(rig.keychain.items.contains(kInstallation)) << "the installation item stays";
    }
    {
        AccountRig rig([](const RecordedRequest&) { return ok(); });
        rig.signIn(QStringLiteral("a1"), QStringLiteral("r1"));
        // With just the access token left there is no complete pair to report, so signing out must
        // stay local.
        rig.keychain.items.remove(kRefresh);
        await(rig.auth.restore());
        await(rig.auth.logout());
        settle();
        EXPECT_EQ(rig.auth.status(), AuthController::Status::Unauthenticated);
        // Counted where requests are created, so even an attempt that never reached the server
        // would show.
        EXPECT_EQ(rig.network.requestsMade, 0);
    }
}

namespace {
// A Qt message handler is a plain function and cannot capture, so the target list is reached
// through this pointer. While it is null, messages are dropped.
QStringList* g_logged = nullptr;
void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (g_logged)
        g_logged->append(message);
}
} // namespace

TEST(AuthController, TokensAppearInNoLogErrorOrPreference)
{
    QStringList logged;
    g_logged = &logged;
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    QStringList errors;
    {
        // A refresh gets 500 and everything else 401, so the call fails and a refresh attempt
        // cannot rescue it.
        AccountRig rig([](const RecordedRequest& request) {
            // The service echoes nothing secret; a failure of every kind is tried.
            return request.path == kRefreshPath ? LoopbackHttpServer::send(500, "server error")
                                                : LoopbackHttpServer::send(401, "unauthorised");
        });
        rig.signIn(QStringLiteral("ACCESS-SECRET-1"), QStringLiteral("REFRESH-SECRET-1"));
        await(rig.auth.restore());
        try {
            await(rig.api.sendDelete(QStringLiteral("/api/accounts/me/")));
        } catch (const std::exception& e) {
            errors << QString::fromUtf8(e.what());
        }
        // Seeded again because the failed call may have cleared the tokens, and the next one needs
        // them in place.
        rig.signIn(QStringLiteral("ACCESS-SECRET-1"), QStringLiteral("REFRESH-SECRET-1"));
        // This client points away from the local server. If its request got as far as the network
        // layer, LoopbackOnlyNetwork would fail the test.
        ApiClientImpl plain(QStringLiteral("http://api.example.com"), &rig.auth, rig.http);
        try {
            await(plain.sendDelete(QStringLiteral("/api/accounts/me/")));
        } catch (const std::exception& e) {
            errors << QString::fromUtf8(e.what());
        }
        await(rig.auth.logout());
        settle();
        // Preferences are gathered as "key=value" lines before the rig is destroyed, so they go
        // through the same search as the error texts.
        for (auto it = rig.preferences.values.cbegin(); it != rig.preferences.values.cend(); ++it)
            errors << it.key() + QLatin1Char('=') + it.value().toString();
    }
    // Put back only after the rig's scope has ended, so messages logged during its destruction are
    // captured too.
    qInstallMessageHandler(previous);
    g_logged = nullptr;
    EXPECT_FALSE(errors.isEmpty());
    for (const QString& line : logged + errors) {
        // Both seeded tokens contain this word, so one search covers them, and the offending line
        // is printed on failure.
        EXPECT_FALSE(line.contains(u"SECRET")) << qPrintable(line);
    }
}
