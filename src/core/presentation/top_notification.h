#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The one notification on screen. A new one replaces the current one and
// cancels its timer, so an earlier timer can never remove a later bubble.
// The notification layer of the app root draws whatever this holds.
class TopNotification : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool isError READ isError NOTIFY changed)
    Q_PROPERTY(QQmlComponent* content READ content NOTIFY changed)
    // Grows with every show, so the view restarts its appearance animation.
    Q_PROPERTY(int serial READ serial NOTIFY changed)
    Q_PROPERTY(int durationMs READ durationMs NOTIFY changed)
public:
    static constexpr int kDefaultMs = 3000;
    static constexpr int kSuccessMs = 2000;
    static constexpr int kContentMs = 2200;

    explicit TopNotification(QObject* parent = nullptr);

    [[nodiscard]] bool shown() const { return m_shown; }
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] bool isError() const { return m_isError; }
    [[nodiscard]] QQmlComponent* content() const { return m_content; }
    [[nodiscard]] int serial() const { return m_serial; }
    [[nodiscard]] int durationMs() const { return m_durationMs; }
    // Time left before the current notification goes (-1 when none).
    [[nodiscard]] int remainingMs() const { return m_timer.isActive() ? m_timer.remainingTime() : -1; }

    Q_INVOKABLE void show(const QString& message, int durationMs = kDefaultMs, bool isError = false);
    // A custom card instead of the bubble, for a fixed 2,200 ms, never in the error style.
    // The card's message property is given the message.
    Q_INVOKABLE void showContent(const QString& message, QQmlComponent* content);
    Q_INVOKABLE void dismiss();
    // Hands the shown message to assistive technology as an alert from the view.
    Q_INVOKABLE void announceFrom(QObject* view) const;

Q_SIGNALS:
    void changed();
    // The text to hand to assistive technology when a notification appears.
    void announce(const QString& message);

private:
    void present(const QString& message, int durationMs, bool isError, QQmlComponent* content);

    QTimer m_timer;
    bool m_shown = false;
    QString m_message;
    bool m_isError = false;
    QPointer<QQmlComponent> m_content;
    int m_serial = 0;
    int m_durationMs = 0;
};

// Short-hands every screen uses to report an outcome.
class AppFeedback : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit AppFeedback(TopNotification* notification, QObject* parent = nullptr);
    static AppFeedback* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    Q_INVOKABLE void showSuccessSnackBar(const QString& message);
    Q_INVOKABLE void showErrorSnackBar(const QString& message);

private:
    QPointer<TopNotification> m_notification;
};

} // namespace velmora
