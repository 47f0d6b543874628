#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>

class QNetworkReply;

namespace velmora {

// Follows one reply: the head within one period, the body within a second
// period of the same length, never more than maxBody bytes held. done() is
// emitted once, when the outcome is known.
class HttpReplyReader : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Pending, Complete, HeadTimedOut, BodyTimedOut, TooLarge, Failed };

    HttpReplyReader(QNetworkReply* reply, std::chrono::milliseconds period, qint64 maxBody, QObject* parent = nullptr);

    [[nodiscard]] Outcome outcome() const { return m_outcome; }
    [[nodiscard]] QByteArray takeBody() { return std::exchange(m_body, {}); }
    // Qt's description of a failed connection.
    [[nodiscard]] QString failure() const { return m_failure; }

Q_SIGNALS:
    void done();

private:
    void headArrived();
    void drain();
    void replyFinished();
    void timedOut();
    void finish(Outcome outcome, QString failure = {});

    QPointer<QNetworkReply> m_reply;
    std::chrono::milliseconds m_period;
    qint64 m_maxBody;
    QTimer m_timer;
    bool m_headSeen = false;
    QByteArray m_body;
    Outcome m_outcome = Outcome::Pending;
    QString m_failure;
};

} // namespace velmora
