/*
 * Plays a scripted HTTP server over real loopback sockets. accept() takes in connections,
 * readFrom() gathers bytes until a request is complete, records it and asks the script, and
 * respond() carries out the reply. Unfinished input and the answered mark are kept per socket and
 * dropped when the socket is destroyed. Everything runs on the event loop, so a test has to keep
 * it spinning while it waits.
 */
#include "support/loopback_http_server.h"

#include <QTcpSocket>
#include <QTimer>

namespace velmora::testing {

LoopbackHttpServer::LoopbackHttpServer(Script script, QObject* parent)
    : QObject(parent)
    , m_script(std::move(script))
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::accept);
    // Port 0 lets the system pick a free port, so servers running at the same time do not collide.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("loopback server: %s", qPrintable(m_server.errorString()));
}

QString LoopbackHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

QByteArray LoopbackHttpServer::answer(
    int status, const QByteArray& body, const QByteArray& contentType, const QByteArray& extraHeaders)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
    if (!contentType.isEmpty())
        head += "Content-Type: " + contentType + "\r\n";
    // The length is in bytes: "{}" gives 2. Each extra header line must bring its own CRLF,
    // because the blank line ending the head follows directly.
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n";
    return head + body;
}

ScriptedReply LoopbackHttpServer::send(int status, const QByteArray& body)
{
    return {ScriptedReply::Mode::Send, answer(status, body), 0};
}

void LoopbackHttpServer::accept()
{
    // Drains the queue, since more than one connection may be waiting.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        ++connections;
        // A pending socket belongs to m_server by default. Moving it here delays its deletion
        // until the QObject base is torn down, so the destroyed handler does not run on maps that
        // are already gone.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] {
            m_buffers.remove(socket);
            m_answered.remove(socket);
        });
    }
}

void LoopbackHttpServer::readFrom(QTcpSocket* socket)
{
    // Later bytes are read and thrown away, keeping to one request per connection.
    if (m_answered.contains(socket)) {
        socket->readAll();
        return;
    }
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    // The head may arrive in pieces; what came so far stays in the buffer for the next readyRead.
    if (headEnd < 0)
        return;
    RecordedRequest request;
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    // The 4 is the blank line's CRLFCRLF. With the head ending at 100 and a length of 20, this
    // waits until 124 bytes are in. No Content-Length counts as 0.
    if (buffer.size() - headEnd - 4 < length)
        return;
    request.body = buffer.mid(headEnd + 4, length);
    // This ends the life of the buffer reference, so the body has to be copied out first.
    m_buffers.remove(socket);
    m_answered.insert(socket);
    // Recorded before the script runs and before any delay, so a test can see a request whose
    // answer is still pending.
    requests.append(request);
    const ScriptedReply reply = m_script(request);
    if (reply.delayMs > 0) {
        // The client may hang up during the delay and the socket be deleted; the guard is then
        // null and nothing is sent.
        QPointer<QTcpSocket> guarded(socket);
        QTimer::singleShot(reply.delayMs, this, [this, guarded, reply] {
            if (guarded)
                respond(guarded, reply);
        });
    } else {
        respond(socket, reply);
    }
}

void LoopbackHttpServer::respond(QTcpSocket* socket, const ScriptedReply& reply)
{
    switch (reply.mode) {
    case ScriptedReply::Mode::StallHead:
        return;
    case ScriptedReply::Mode::StallBody:
        socket->write(reply.raw);
        return;
    case ScriptedReply::Mode::Close:
        socket->abort();
        return;
    case ScriptedReply::Mode::Send:
        break;
    }
    socket->write(reply.raw);
    // bytesWritten can fire for part of the answer, so the connection closes only once nothing is
    // left to write.
    connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
        if (socket->bytesToWrite() == 0)
            socket->disconnectFromHost();
    });
    // Connected for Send alone, so giving up on a stalled reply is not counted.
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError || error == QAbstractSocket::NetworkError)
            ++abortedByClient;
    });
}

} // namespace velmora::testing
