/*
 * Keeps a single on-screen notification and the timer that removes it. show() and showContent()
 * both go through present(), which overwrites the state, signals the view and starts the timer;
 * the timeout ends in the same dismiss() that QML can call. AppFeedback only forwards outcome
 * messages to the engine's TopNotification.
 */
#include "core/presentation/top_notification.h"

#include <QAccessible>
#include <QQmlEngine>

namespace velmora {

TopNotification::TopNotification(QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TopNotification::dismiss);
}

void TopNotification::show(const QString& message, int durationMs, bool isError)
{
    present(message, durationMs, isError, nullptr);
}

void TopNotification::showContent(const QString& message, QQmlComponent* content)
{
    present(message, kContentMs, false, content);
}

void TopNotification::present(const QString& message, int durationMs, bool isError, QQmlComponent* content)
{
    m_timer.stop();
    m_shown = true;
    m_message = message;
    m_isError = isError;
    // A plain message passes null here, which drops a card left by the notification being
    // replaced.
    m_content = content;
    // A missing or bad duration from QML arrives as 0: it would hide the notification at once.
    m_durationMs = durationMs > 0 ? durationMs : (isError ? kDefaultMs : kSuccessMs);
    ++m_serial;
    // The fields are set before this, since one changed() serves every property and an announce()
    // handler may call announceFrom(), which needs m_shown.
    Q_EMIT changed();
    Q_EMIT announce(message);
    m_timer.start(m_durationMs);
}

void TopNotification::dismiss()
{
    m_timer.stop();
    // Dismissing twice emits changed() once; message, error flag and serial keep their last
    // values.
    if (!m_shown)
        return;
    m_shown = false;
    m_content = nullptr;
    Q_EMIT changed();
}

void TopNotification::announceFrom(QObject* view) const
{
    if (!view || !m_shown || !QAccessible::isActive())
        return;
    QAccessibleEvent event(view, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

AppFeedback::AppFeedback(TopNotification* notification, QObject* parent)
    : QObject(parent)
    , m_notification(notification)
{
}

AppFeedback* AppFeedback::create(QQmlEngine* engine, QJSEngine*)
{
    // Takes the engine's own instance, so feedback lands in the same notification that QML sees.
    auto* notification = engine->singletonInstance<TopNotification*>(qmlTypeId("Velmora", 1, 0, "TopNotification"));
    return new AppFeedback(notification);
}

void AppFeedback::showSuccessSnackBar(const QString& message)
{
    if (m_notification)
        m_notification->show(message, TopNotification::kSuccessMs, false);
}

void AppFeedback::showErrorSnackBar(const QString& message)
{
    if (m_notification)
        m_notification->show(message, TopNotification::kDefaultMs, true);
}

} // namespace velmora
