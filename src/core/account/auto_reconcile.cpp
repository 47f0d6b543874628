/*
 * Starts a reconcile when the application becomes active and passes on a message if anything was
 * exchanged. Once QML has completed the host, componentComplete looks up the shared runner, unless
 * the constructor was given one, and start() connects the triggers. Each trigger calls runOnce,
 * which launches the runner's coroutine in the background.
 */
#include "core/account/auto_reconcile.h"

#include "core/account/account_services.h"
#include "core/account/auth_controller.h"
#include "core/context/app_context.h"
#include "core/utils/fire_and_forget.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QTimer>

namespace velmora {

QString AutoReconcileOutcome::message() const
{
    if (sent == 0 && received == 0)
        return {};
    // Both directions are added up: 2 sent and 3 received are reported as 5.
    return QStringLiteral("クラウドと %1 件を同期しました").arg(sent + received);
}

AutoReconcileRunner::AutoReconcileRunner(AuthController* auth, QObject* parent)
    : QObject(parent)
    , m_auth(auth)
{
}

QCoro::Task<AutoReconcileOutcome> AutoReconcileRunner::run()
{
    if (!m_auth || m_auth->status() != AuthController::Status::Authenticated)
        co_return AutoReconcileOutcome{};
    // Nothing of the diary goes to the service yet: there is nothing to reconcile.
    co_return AutoReconcileOutcome{};
}

AutoReconcileHost::AutoReconcileHost(QObject* parent)
    : QObject(parent)
{
}

AutoReconcileHost::AutoReconcileHost(AutoReconcileRunner* runner, QObject* parent)
    : QObject(parent)
    , m_runner(runner)
{
}

void AutoReconcileHost::componentComplete()
{
    if (!m_runner) {
        AppContext* context = AppContext::of(qmlEngine(this));
        if (auto* account = context ? context->shared<AccountServices>() : nullptr)
            m_runner = account->reconcileRunner();
    }
    start();
}

void AutoReconcileHost::start()
{
    // A second call would connect the signal twice and double every run. Without a runner
    // m_started stays false and the host does nothing.
    if (m_started || !m_runner)
        return;
    m_started = true;
    // The host is the connection's context object, so the lambda is disconnected when the host is
    // destroyed.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            runOnce();
    });
    // After the first frame: once the event loop has drawn what is queued.
    if (m_runOnStart)
        QTimer::singleShot(0, this, &AutoReconcileHost::runOnce);
}

void AutoReconcileHost::runOnce()
{
    ++m_runs;
    // Host and runner are held weakly because either may be destroyed before the coroutine ends;
    // the host is checked again after the await, before its signal is emitted.
    QPointer<AutoReconcileHost> self(this);
    QPointer<AutoReconcileRunner> runner = m_runner;
    fireAndForget("auto reconcile", [self, runner]() -> QCoro::Task<> {
        if (!self || !runner)
            co_return;
        const AutoReconcileOutcome outcome = co_await runner->run();
        if (self && !outcome.message().isEmpty())
            Q_EMIT self->notifySuccess(outcome.message());
    });
}

} // namespace velmora
