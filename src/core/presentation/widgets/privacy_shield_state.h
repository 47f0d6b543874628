#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Follows the application's lifecycle: obscured whenever it is not active.
class PrivacyShieldState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool obscured READ obscured NOTIFY obscuredChanged)
public:
    explicit PrivacyShieldState(QObject* parent = nullptr);
    [[nodiscard]] bool obscured() const { return m_obscured; }
    // Applies a lifecycle change; emits only when obscured changes.
    void applyState(Qt::ApplicationState state);

Q_SIGNALS:
    void obscuredChanged();

private:
    bool m_obscured = false;
};

} // namespace velmora
