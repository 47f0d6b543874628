#include "core/account/http_reply_reader.h"

#include <QNetworkReply>

namespace velmora {

HttpReplyReader::HttpReplyReader(
    QNetworkReply* reply, std::chrono::milliseconds period, qint64 maxBody, QObject* parent)
    : QObject(parent)
    , m_reply(reply)
    , m_period(period)
    , m_maxBody(maxBody)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &HttpReplyReader::timedOut);
    connect(reply, &QNetworkReply::metaDataChanged, this, &HttpReplyReader::headArrived);
    connect(reply, &QNetworkReply::readyRead, this, &HttpReplyReader::drain);
    connect(reply, &QNetworkReply::finished, this, &HttpReplyReader::replyFinished);
    connect(reply, &QObject::destroyed, this, [this] { finish(Outcome::Failed, QStringLiteral("connection closed")); });
    m_timer.start(m_period);
}

void HttpReplyReader::headArrived()
{
    if (m_headSeen || !m_reply || !m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return;
    m_headSeen = true;
    m_timer.start(m_period);
}

void HttpReplyReader::drain()
{
    if (m_outcome != Outcome::Pending || !m_reply)
        return;
    headArrived();
    // The reply's own buffer is bounded, so at most one buffer more than the cap is ever read.
    m_body += m_reply->readAll();
    if (m_body.size() > m_maxBody) {
        m_body = QByteArray();
        finish(Outcome::TooLarge);
    }
}

void HttpReplyReader::replyFinished()
{
    drain();
    if (m_outcome != Outcome::Pending || !m_reply)
        return;
    // An HTTP error status is still an answer; only a reply without a status failed.
    if (m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        finish(Outcome::Complete);
    else
        finish(Outcome::Failed, m_reply->errorString());
}

void HttpReplyReader::timedOut()
{
    finish(m_headSeen ? Outcome::BodyTimedOut : Outcome::HeadTimedOut);
}

void HttpReplyReader::finish(Outcome outcome, QString failure)
{
    if (m_outcome != Outcome::Pending)
        return;
    m_outcome = outcome;
    m_failure = std::move(failure);
    m_timer.stop();
    if (m_reply) {
        m_reply->disconnect(this);
        // Closes the stream of an answer that is not wanted any more.
        if (outcome != Outcome::Complete && m_reply->isRunning())
            m_reply->abort();
    }
    Q_EMIT done();
}

} // namespace velmora
