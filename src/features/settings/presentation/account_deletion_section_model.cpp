/*
 * Runs the account deletion behind the settings section and reports how it ended. The services
 * come from the constructor or, once QML has completed the object, from the app context; both ways
 * go through attach. The section's visibility follows the auth controller's status, while the
 * deleting flag blocks a second run until the first has answered.
 */
#include "features/settings/presentation/account_deletion_section_model.h"

#include "core/account/account_deletion_service.h"
#include "core/account/account_services.h"
#include "core/account/auth_controller.h"
#include "core/context/app_context.h"
#include "core/utils/fire_and_forget.h"

#include <QQmlEngine>

namespace velmora {

namespace {
const QString kFailed = QStringLiteral("アカウントを削除できませんでした。時間をおいてお試しください。");
const QString kPendingCleanup
    = QStringLiteral("アカウントを削除しました。ログインの表示だけ残っていますが、次に開くと消えます。");
} // namespace

AccountDeletionSectionModel::AccountDeletionSectionModel(QObject* parent)
    : QObject(parent)
{
}

AccountDeletionSectionModel::AccountDeletionSectionModel(
    AuthController* auth, AccountDeletionService* deletion, QObject* parent)
    : QObject(parent)
{
    attach(auth, deletion);
}

void AccountDeletionSectionModel::componentComplete()
{
    // Keeps services given to the constructor. Without a context or account services nothing is
    // attached, and shown() stays false.
    if (m_auth)
        return;
    AppContext* context = AppContext::of(qmlEngine(this));
    if (AccountServices* account = context ? context->shared<AccountServices>() : nullptr)
        attach(account->auth(), &account->deletion());
}

void AccountDeletionSectionModel::attach(AuthController* auth, AccountDeletionService* deletion)
{
    m_auth = auth;
    m_deletion = deletion;
    if (auth)
        connect(auth, &AuthController::statusChanged, this, &AccountDeletionSectionModel::shownChanged);
    // Sent even when the status did not change, because the controller itself is new and shown()
    // may now differ.
    Q_EMIT shownChanged();
}

bool AccountDeletionSectionModel::shown() const
{
    // m_auth is a QPointer, so a destroyed controller reads as null and the section counts as
    // hidden.
    return m_auth && m_auth->status() == AuthController::Status::Authenticated;
}

void AccountDeletionSectionModel::setDeleting(bool deleting)
{
    if (m_deleting == deleting)
        return;
    m_deleting = deleting;
    Q_EMIT deletingChanged();
}

void AccountDeletionSectionModel::deleteAccount()
{
    if (!shown() || m_deleting || !m_deletion)
        return;
    setDeleting(true);
    // The page may be destroyed during the wait. The service pointer is copied as well, so the
    // coroutine does not go through this object to reach it.
    QPointer<AccountDeletionSectionModel> self(this);
    AccountDeletionService* deletion = m_deletion;
    fireAndForget("account deletion", [self, deletion]() -> QCoro::Task<> {
        const AccountDeletionResult result = co_await deletion->deleteAccount();
        if (!self)
            co_return;
        // Plain success says nothing. Pending cleanup is mentioned only if the user still appears
        // signed in, and then not as an error, since the account is gone.
        if (result.outcome == AccountDeletionOutcome::Failed)
            Q_EMIT self->notify(kFailed, true);
        else if (result.outcome == AccountDeletionOutcome::CompletedWithPendingCleanup && !result.signedOut)
            Q_EMIT self->notify(kPendingCleanup, false);
        self->setDeleting(false);
    });
}

} // namespace velmora
