/*
 * Checks the path a secret takes from an API call to the wire. The guard looks at the base URL
 * first, the HTTP client then limits time and size and leaves redirects alone, and the decoder
 * turns the answer into a JSON object or an exception. On a 401 the API client refreshes the
 * tokens and repeats the call once. Most tests use a scripted loopback server and read its
 * recorded requests; the certificate test adds a small TLS server of its own to see whether any
 * plain text arrives.
 */
#include "account_rig.h"
#include "core/account/json_body.h"
#include "core/account/transport_guard.h"
#include "core/utils/app_error.h"
#include "support/test_async.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QSslKey>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// Awaits the task for up to 20 s and returns the text of the expected error. The marker for
// success keeps "did not fail" apart from an error with an empty text. An exception of another
// type passes through and fails the test.
template <class Error, class T> QString failureOf(QCoro::Task<T> task)
{
    try {
        await(std::move(task), 20000);
    } catch (const Error& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(no failure)");
}

// An empty result means the guard let the URL pass.
QString guardMessage(const QString& baseUrl, bool sendsSecret)
{
    try {
        assertTransportSecure(baseUrl, sendsSecret);
    } catch (const StateError& e) {
        return e.message();
    }
    return {};
}

} // namespace

TEST(TransportGuard, RefusesASecretOverPlainHttpToAnyHostButThisMachine)
{
    const QString refusedExample = QStringLiteral(
        "平文 http:// "
        "で非ローカルホスト（api.example.com）に秘密（トークン）を送ろうとした。トークン漏洩防止のため拒否。"
        "本番は https:// を使うこと（API_BASE_URL を確認）。");
    // An empty expected text means the pair is accepted. The same plain host appears with and
    // without a secret: it is the secret over http that gets refused, not http as such.
    const struct {
        const char* baseUrl;
        bool secret;
        QString expected;
    } cases[] = {
        {"https://api.example.com", true, {}},
        {"http://localhost:8000", true, {}},
        {"http://127.0.0.1:8000", true, {}},
        {"http://[::1]:8000", true, {}},
        {"http://api.example.com", false, {}},
        {"http://api.example.com", true, refusedExample},
        // A LAN address anyone may hold on a desktop, not this machine.
        {"http://10.0.2.2:8000", true, QStringLiteral("（10.0.2.2）")},
        {"http://192.168.1.20", true, QStringLiteral("（192.168.1.20）")},
        {"not a url", true,
            QStringLiteral("baseUrl をパースできず安全性を確認できないため秘密の送信を拒否: not a url")},
        {"", true, QStringLiteral("baseUrl をパースできず安全性を確認できないため秘密の送信を拒否: ")},
    };
    for (const auto& c : cases) {
        const QString message = guardMessage(QString::fromUtf8(c.baseUrl), c.secret);
        if (c.expected.isEmpty())
            EXPECT_TRUE(message.isEmpty()) << c.baseUrl << ": " << qPrintable(message);
        else
            EXPECT_TRUE(message == c.expected || (c.expected.startsWith(u'（') && message.contains(c.expected)))
                << c.baseUrl << ": " << qPrintable(message);
    }
    EXPECT_TRUE(isLocalHostUrl(QStringLiteral("http://localhost:1")));
    EXPECT_FALSE(isLocalHostUrl(QStringLiteral("http://10.0.2.2")));
    EXPECT_FALSE(isLocalHostUrl(QStringLiteral("localhost")));
}

TEST(TransportGuard, NothingIsSentWhenTheGuardRefuses)
{
    AccountRig rig([](const RecordedRequest&) { return LoopbackHttpServer::send(200, "{}"); });
    rig.signIn(QStringLiteral("secret-access"), QStringLiteral("secret-refresh"));
    // Shares the rig's tokens and HTTP client and differs in the base URL, so the guard is what
    // has to stop it.
    ApiClientImpl plain(QStringLiteral("http://api.example.com"), &rig.auth, rig.http);
    EXPECT_TRUE(
        failureOf<StateError>(plain.sendDelete(QStringLiteral("/api/accounts/me/"))).startsWith(u"平文 http://"));
    // A refresh carries its token in the body rather than in a header, and must be refused as
    // well.
    AuthApiClient plainAuth(QStringLiteral("http://10.0.2.2:8000"), rig.http);
    EXPECT_TRUE(failureOf<StateError>(plainAuth.refresh(QStringLiteral("secret-refresh"))).contains(u"10.0.2.2"));
    // The loopback server could not notice a request to another host, so the count kept on the
    // network side is the real proof.
    EXPECT_EQ(rig.network.requestsMade, 0);
    EXPECT_TRUE(rig.server.requests.isEmpty());
}

// The limit is inclusive: 32 * 1024 * 1024 = 33554432 bytes are accepted and one byte more is an
// error.
TEST(TimeoutClient, HoldsAtMostThirtyTwoMebibytesOfAnswer)
{
    const QByteArray exact(TimeoutClient::kMaxBodyBytes, 'x');
    const QByteArray over(TimeoutClient::kMaxBodyBytes + 1, 'x');
    LoopbackHttpServer server([&](const RecordedRequest& request) {
        return LoopbackHttpServer::send(200, request.path == "/exact" ? exact : over);
    });
    QNetworkAccessManager network;
    const TimeoutClient client(network, 20s);
    // Waits longer than the client's own 20 s, so a timeout would show up as the client's error
    // and not as a failed wait.
    const HttpResponse accepted = await(client.send({"GET", QUrl(server.baseUrl() + QStringLiteral("/exact"))}), 30000);
    EXPECT_EQ(accepted.status, 200);
    EXPECT_EQ(accepted.body.size(), TimeoutClient::kMaxBodyBytes);
    EXPECT_EQ(failureOf<TransportError>(client.send({"GET", QUrl(server.baseUrl() + QStringLiteral("/over"))})),
        QStringLiteral("応答が大きすぎます（33554432 バイトまで）"));
}

TEST(TimeoutClient, AStalledHeadAStalledBodyAndAClosedConnectionFail)
{
    LoopbackHttpServer server([](const RecordedRequest& request) {
        if (request.path == "/head")
            return ScriptedReply{ScriptedReply::Mode::StallHead};
        // Announces 100 bytes and delivers 5, so the head is complete and the body never is. That
        // has to give a different message from a head that does not come.
        if (request.path == "/body")
            return ScriptedReply{ScriptedReply::Mode::StallBody,
                "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n{\"a\":"};
        return ScriptedReply{ScriptedReply::Mode::Close};
    });
    QNetworkAccessManager network;
    // Short enough to keep the stalls brief, and far below the 20 s that failureOf waits, so the
    // client's timeout is the one that ends them.
    const TimeoutClient client(network, 400ms);
    const auto get = [&](const char* path) {
        return client.send({"GET", QUrl(server.baseUrl() + QString::fromLatin1(path))});
    };
    EXPECT_TRUE(failureOf<TransportError>(get("/head")).contains(u"応答がありませんでした")) << "stalled head";
    EXPECT_TRUE(failureOf<TransportError>(get("/body")).contains(u"届き終わりませんでした")) << "stalled body";
    EXPECT_TRUE(failureOf<TransportError>(get("/close")).startsWith(u"サーバーと通信できませんでした")) << "closed";
}

// A success with an empty body counts as {}, with or without a content type. The charset of the
// header is obeyed: the byte E9 is é in ISO-8859-1 but would be invalid UTF-8 on its own. An error
// status wins over the body, which then becomes the error text.
TEST(ApiResponse, DecodesObjectsAndRefusesEverythingElse)
{
    const struct {
        int status;
        QByteArray contentType;
        QByteArray body;
        QString expected; // the object as compact JSON, or the failure text
    } cases[] = {
        {200, "application/json", "", QStringLiteral("{}")},
        {204, "", "", QStringLiteral("{}")},
        {200, "application/json", R"({"ok":true})", QStringLiteral(R"({"ok":true})")},
        {200, "application/json; charset=iso-8859-1", "{\"name\":\"caf\xe9\"}", QStringLiteral("{\"name\":\"café\"}")},
        {200, "application/json", "[1,2]", QStringLiteral("Expected a JSON object but got: array")},
        {200, "application/json", "42", QStringLiteral("Expected a JSON object but got: number")},
        {200, "application/json", "{\"a\":", QStringLiteral("JSON として読めない応答です")},
        {500, "text/plain", "oops", QStringLiteral("ApiException(500): oops")},
        {401, "application/json", "", QStringLiteral("ApiException(401): ")},
    };
    for (const auto& c : cases) {
        HttpResponse response;
        response.status = c.status;
        response.body = c.body;
        // An empty entry leaves the header out altogether instead of sending it with an empty
        // value.
        if (!c.contentType.isEmpty())
            response.headers.append({"content-type", c.contentType});
        QString outcome;
        // Success and failure end up in one string, so a single comparison serves both kinds of
        // row.
        try {
            outcome = QString::fromUtf8(QJsonDocument(decodeApiResponse(response)).toJson(QJsonDocument::Compact));
        } catch (const AppError& e) {
            outcome = e.message();
        }
        // Compares the beginning only, which leaves room for details after the fixed part of a
        // message.
        EXPECT_TRUE(outcome.startsWith(c.expected)) << c.body.constData() << " -> " << qPrintable(outcome);
    }
}

// Expects the sequence DELETE with the old token, refresh, DELETE with the new token. The second
// rig keeps answering 401 to show that the retry happens once.
TEST(ApiClient, SendsTheHeadersAndRetriesOnceAfterARefresh)
{
    int deletes = 0;
    AccountRig rig([&](const RecordedRequest& request) {
        if (request.path == kRefreshPath)
            return LoopbackHttpServer::send(200, tokensJson("new-access", "new-refresh"));
        ++deletes;
        return request.headers.value("authorization") == "Bearer new-access" ? LoopbackHttpServer::send(200, "")
                                                                             : LoopbackHttpServer::send(401, "{}");
    });
    rig.signIn(QStringLiteral("old-access"), QStringLiteral("old-refresh"));
    // The final 200 has an empty body, which decodes to an empty object.
    EXPECT_TRUE(await(rig.api.sendDelete(QStringLiteral("/api/accounts/me/"))).isEmpty());

    // Has to stop the test on a wrong count, because the lines below index the list up to 2.
    ASSERT_EQ(rig.server.requests.size(), 3);
    const RecordedRequest& first = rig.server.requests[0];
    EXPECT_EQ(first.method, "DELETE");
    EXPECT_EQ(first.path, kMePath);
    EXPECT_EQ(first.headers.value("content-type"), "application/json; charset=utf-8");
    EXPECT_EQ(first.headers.value("authorization"), "Bearer old-access");
    const RecordedRequest& refresh = rig.server.requests[1];
    EXPECT_EQ(refresh.method, "POST");
    EXPECT_EQ(refresh.path, kRefreshPath);
    // The refresh token in the body is the credential here; the rejected access token must not go
    // along.
    EXPECT_FALSE(refresh.headers.contains("authorization"));
    EXPECT_EQ(refresh.body, R"({"refresh_token":"old-refresh"})");
    EXPECT_EQ(rig.server.requests[2].headers.value("authorization"), "Bearer new-access");
    // The refresh token is replaced as well. If the old one stayed stored, the next refresh would
    // send a token that has been superseded.
    EXPECT_EQ(rig.keychain.items.value(QStringLiteral("velmora.auth.refresh")), QStringLiteral("new-refresh"));
    EXPECT_EQ(rig.auth.status(), AuthController::Status::Unknown) << "a refresh does not change the status";

    // The answer after the retry is final, whatever it is.
    AccountRig refused([](const RecordedRequest& request) {
        return request.path == kRefreshPath ? LoopbackHttpServer::send(200, tokensJson("a2", "r2"))
                                            : LoopbackHttpServer::send(401, "denied");
    });
    refused.signIn(QStringLiteral("a1"), QStringLiteral("r1"));
    EXPECT_EQ(failureOf<ApiException>(refused.api.sendDelete(QStringLiteral("/api/accounts/me/"))),
        QStringLiteral("ApiException(401): denied"));
    // One refresh and two deletions: a second 401 ends the call instead of starting another round.
    EXPECT_EQ(refused.requestsTo(kRefreshPath), 1);
    EXPECT_EQ(refused.requestsTo(kMePath), 2);
}

TEST(ApiClient, ConcurrentUnauthorizedCallsShareOneRefresh)
{
    AccountRig rig([](const RecordedRequest& request) {
        if (request.path == kRefreshPath) {
            ScriptedReply slow = LoopbackHttpServer::send(200, tokensJson("new-access", "new-refresh"));
            // Keeps the refresh open for 300 ms, so that the other call's 401 arrives while it is
            // running and has to join it.
            slow.delayMs = 300;
            return slow;
        }
        return request.headers.value("authorization") == "Bearer new-access" ? LoopbackHttpServer::send(200, "{}")
                                                                             : LoopbackHttpServer::send(401, "");
    });
    rig.signIn(QStringLiteral("old-access"), QStringLiteral("old-refresh"));
    // Both calls are started before either is awaited; one after the other, the second would
    // already use the new token.
    auto first = rig.api.sendDelete(QStringLiteral("/api/accounts/me/"));
    auto second = rig.api.sendDelete(QStringLiteral("/api/accounts/me/"));
    EXPECT_NO_THROW(await(std::move(first)));
    EXPECT_NO_THROW(await(std::move(second)));
    EXPECT_EQ(rig.requestsTo(kRefreshPath), 1);
    // Two first attempts with the old token and two retries with the new one.
    EXPECT_EQ(rig.requestsTo(kMePath), 4);
}

// A 302 is not a success, so it surfaces as an ApiException and its Location is left unused.
TEST(ApiClient, ARedirectIsAnsweredNeverFollowed)
{
    LoopbackHttpServer elsewhere([](const RecordedRequest&) { return LoopbackHttpServer::send(200, "{}"); });
    AccountRig rig([&](const RecordedRequest&) {
        return ScriptedReply{ScriptedReply::Mode::Send,
            LoopbackHttpServer::answer(302, {}, {}, "Location: " + elsewhere.baseUrl().toUtf8() + "/steal\r\n")};
    });
    rig.signIn(QStringLiteral("secret-access"), QStringLiteral("secret-refresh"));
    EXPECT_TRUE(failureOf<ApiException>(rig.api.sendDelete(QStringLiteral("/api/accounts/me/")))
                    .startsWith(u"ApiException(302)"));
    // Counts connections rather than requests, so even reaching out to the other server would fail
    // the test.
    EXPECT_EQ(elsewhere.connections, 0) << "the token went to another origin";
}

namespace {
// A TLS server on 127.0.0.1 with a throwaway self-signed certificate; it
// records whatever plain text reaches it after a handshake.
class SelfSignedTlsServer : public QTcpServer {
public:
    // Certificate and key have to be set before listen(), since they are handed to each socket as
    // its connection comes in.
    QSslCertificate certificate;
    QSslKey key;
    // Decrypted bytes of all connections in one buffer. It stays empty when a client gives up
    // during the handshake.
    QByteArray received;
    int handshakes = 0;

protected:
    // Takes the raw descriptor, because QTcpServer would otherwise create a plain QTcpSocket for
    // it. The sockets are children of the server and are deleted with it.
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(certificate);
        socket->setPrivateKey(key);
        connect(socket, &QSslSocket::encrypted, this, [this] { ++handshakes; });
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { received += socket->readAll(); });
        // Comes last: the handshake needs the descriptor, certificate and key, and the handlers
        // should be connected before data can arrive.
        socket->startServerEncryption();
    }
};
} // namespace

TEST(ApiClient, AnUntrustedCertificateFailsTheCallBeforeTheTokenIsSent)
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty() || !QSslSocket::supportsSsl())
        GTEST_SKIP() << "no openssl to make a certificate, or no TLS backend";
    QTemporaryDir dir;
    const QString certPath = dir.filePath(QStringLiteral("cert.pem"));
    const QString keyPath = dir.filePath(QStringLiteral("key.pem"));
    QProcess make;
    // With -nodes the key is written unencrypted, so it can be loaded without a passphrase. Its
    // type has to agree with the QSsl::Rsa passed below.
    make.start(openssl,
        {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
            QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
            QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certPath});
    ASSERT_TRUE(make.waitForFinished(30000) && make.exitCode() == 0) << make.readAllStandardError().constData();
    QFile certFile(certPath);
    QFile keyFile(keyPath);
    ASSERT_TRUE(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));

    SelfSignedTlsServer server;
    server.certificate = QSslCertificate(certFile.readAll());
    server.key = QSslKey(keyFile.readAll(), QSsl::Rsa);
    // Port 0 lets the system pick a free one, which is read back for the URL.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));

    AccountRig rig([](const RecordedRequest&) { return LoopbackHttpServer::send(200, "{}"); });
    rig.signIn(QStringLiteral("secret-access"), QStringLiteral("secret-refresh"));
    // An https URL passes the transport guard, so the certificate check is what has to make this
    // call fail.
    ApiClientImpl tls(QStringLiteral("https://127.0.0.1:%1").arg(server.serverPort()), &rig.auth, rig.http);
    EXPECT_TRUE(failureOf<TransportError>(tls.sendDelete(QStringLiteral("/api/accounts/me/")))
                    .startsWith(u"サーバーと通信できませんでした"));
    EXPECT_FALSE(server.received.contains("secret-access"));
    // Stricter than the line above: not even a request line or a header without the token may get
    // through.
    EXPECT_TRUE(server.received.isEmpty());
}
