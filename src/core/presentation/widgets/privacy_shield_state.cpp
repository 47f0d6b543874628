/*
 * Maps application state changes to one flag that is true in every state but active.
 */
#include "core/presentation/widgets/privacy_shield_state.h"

#include <QGuiApplication>

namespace velmora {

PrivacyShieldState::PrivacyShieldState(QObject* parent)
    : QObject(parent)
{
    // With no QGuiApplication instance nothing is connected, and only direct applyState calls move
    // the flag.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, &PrivacyShieldState::applyState);
}

void PrivacyShieldState::applyState(Qt::ApplicationState state)
{
    const bool obscured = state != Qt::ApplicationActive;
    if (obscured == m_obscured)
        return;
    m_obscured = obscured;
    Q_EMIT obscuredChanged();
}

} // namespace velmora
