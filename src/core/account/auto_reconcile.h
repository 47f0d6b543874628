#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

class AuthController;

// What one reconcile with the service brought: photos and memories sent and received.
struct AutoReconcileOutcome {
    int sent = 0;
    int received = 0;
    // The success notification, or empty when nothing changed.
    [[nodiscard]] QString message() const;
};

// Reconciles the local diary with the cloud copy. Nothing is sent to the
// service yet, so every run answers zero and zero.
class AutoReconcileRunner : public QObject {
    Q_OBJECT
public:
    explicit AutoReconcileRunner(AuthController* auth, QObject* parent = nullptr);
    [[nodiscard]] QCoro::Task<AutoReconcileOutcome> run();

private:
    QPointer<AuthController> m_auth;
};

// Around a screen of the route table: runs a reconcile each time the app
// becomes active again, and once after the first frame when runOnStart is
// set. A run whose outcome has a message asks for it to be shown, as long as
// the host is still there.
class AutoReconcileHost : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// Run once after the first frame as well.
    Q_PROPERTY(bool runOnStart MEMBER m_runOnStart NOTIFY runOnStartChanged)
public:
    explicit AutoReconcileHost(QObject* parent = nullptr);
    AutoReconcileHost(AutoReconcileRunner* runner, QObject* parent);

    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] int runs() const { return m_runs; }

Q_SIGNALS:
    void runOnStartChanged();
    void notifySuccess(const QString& message);

private:
    void start();
    void runOnce();

    QPointer<AutoReconcileRunner> m_runner;
    bool m_runOnStart = false;
    bool m_started = false;
    int m_runs = 0;
};

} // namespace velmora
