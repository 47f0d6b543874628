#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTcpServer>
#include <functional>

class QTcpSocket;

namespace velmora::testing {

struct RecordedRequest {
    QByteArray method;
    QByteArray path;
    QHash<QByteArray, QByteArray> headers; // lower-case names
    QByteArray body;
};

// What the server does with one request.
struct ScriptedReply {
    enum class Mode { Send, StallHead, StallBody, Close };
    Mode mode = Mode::Send;
    QByteArray raw{}; // the whole answer for Send; the head and first bytes for StallBody
    int delayMs = 0; // before answering
};

// An HTTP/1.1 server on 127.0.0.1 that answers each request as the test's
// script says and records what it received. One request per connection.
class LoopbackHttpServer : public QObject {
    Q_OBJECT
public:
    using Script = std::function<ScriptedReply(const RecordedRequest&)>;

    explicit LoopbackHttpServer(Script script, QObject* parent = nullptr);

    // "http://127.0.0.1:<port>"
    [[nodiscard]] QString baseUrl() const;
    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }

    QList<RecordedRequest> requests;
    int connections = 0;
    // Sockets closed by the client before the answer was written in full.
    int abortedByClient = 0;

    // A complete answer with Content-Length and Connection: close.
    static QByteArray answer(int status, const QByteArray& body,
        const QByteArray& contentType = "application/json; charset=utf-8", const QByteArray& extraHeaders = {});
    static ScriptedReply send(int status, const QByteArray& body = {});

private:
    void accept();
    void readFrom(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const ScriptedReply& reply);

    Script m_script;
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QSet<QTcpSocket*> m_answered;
};

} // namespace velmora::testing
