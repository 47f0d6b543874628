/*
 * Carries the relink dialog from the folder search through the preview to the applied result.
 * start prepares a plan, showOutcome turns it into a preview or a failure text, and apply hands
 * the plan's matches back to the service. All visible state changes through setStage or close and
 * is announced by the one changed signal. Both service calls run as coroutines that may outlive
 * the dialog, so they check it again after waiting.
 */
#include "features/settings/presentation/photo_relink_dialog_model.h"

#include "core/context/app_context.h"
#include "core/relink/photo_relink_service.h"
#include "core/relink/relink_messages.h"
#include "core/relink/relink_preparation_task.h"
#include "core/utils/fire_and_forget.h"

#include <QQmlEngine>

namespace velmora {

PhotoRelinkDialogModel::PhotoRelinkDialogModel(QObject* parent)
    : PhotoRelinkDialogModel(nullptr, parent)
{
}

PhotoRelinkDialogModel::PhotoRelinkDialogModel(PhotoRelinkService* service, QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_task(new RelinkPreparationTask(this))
{
}

PhotoRelinkDialogModel::~PhotoRelinkDialogModel()
{
    // Stops a search that is still running when the dialog is destroyed without close().
    m_task->cancel();
}

void PhotoRelinkDialogModel::componentComplete()
{
    if (m_service)
        return;
    if (const AppContext* context = AppContext::of(qmlEngine(this)))
        m_service = context->shared<PhotoRelinkService>();
}

void PhotoRelinkDialogModel::setStage(Stage stage, QString message)
{
    m_stage = stage;
    // Callers that pass no message clear the old one, so the preview text does not linger while
    // applying.
    m_message = std::move(message);
    Q_EMIT changed();
}

void PhotoRelinkDialogModel::start(const QString& folder)
{
    if (m_started || m_closed)
        return;
    // Not reset anywhere, so one dialog object runs one search; another folder needs a new dialog,
    // even after a failure.
    m_started = true;
    fireAndForget("relink: prepare", [self = QPointer(this), folder]() -> QCoro::Task<> {
        // Three endings are told apart: a value is an answer, failed means an exception, and
        // neither of them means the search was cancelled.
        std::optional<RelinkOutcome> outcome;
        bool failed = false;
        try {
            if (!self->m_service)
                throw std::runtime_error("no relink service");
            auto prepare = self->m_service->prepare(folder, self->m_task);
            outcome = co_await std::move(prepare);
        } catch (...) {
            failed = true;
        }
        // Closed or cancelled meanwhile: the answer is dropped.
        if (!self || self->m_closed || (!failed && !outcome))
            co_return;
        if (failed)
            self->setStage(Failed, QString::fromUtf16(kRelinkFailedMessage));
        else
            self->showOutcome(*outcome);
    });
}

void PhotoRelinkDialogModel::showOutcome(const RelinkOutcome& outcome)
{
    using Kind = RelinkOutcome::Kind;
    switch (outcome.kind) {
    case Kind::DriveOffline:
        setStage(Failed, QString::fromUtf16(kRelinkDriveOfflineMessage));
        return;
    case Kind::NothingLost:
        setStage(Failed, QString::fromUtf16(kRelinkNothingLostMessage));
        return;
    case Kind::FolderHasNoImages: {
        QString text = QString::fromUtf16(kRelinkNoImagesMessage);
        const QString note = relinkScanNoteMessage(outcome.report);
        // The note is optional; without it no empty last line is added.
        if (!note.isEmpty())
            text += QLatin1Char('\n') + note;
        setStage(Failed, text);
        return;
    }
    case Kind::PlanReady:
        break;
    }
    // Stored before setStage, because canApply reads the matches as soon as changed is emitted. A
    // plan without matches still shows its preview, with canApply false.
    m_outcome = outcome;
    QStringList lines = relinkPreviewMessage(outcome.plan).split(QLatin1Char('\n'));
    lines += relinkScanNoteMessage(outcome.report).split(QLatin1Char('\n'));
    // Splitting an empty note gives one empty string, which is dropped here along with blank
    // lines: "A\n\nB" and an empty note become "A\nB".
    lines.removeAll(QString());
    setStage(Preview, lines.join(QLatin1Char('\n')));
}

void PhotoRelinkDialogModel::apply()
{
    if (!canApply() || m_closed)
        return;
    // Entering Applying first makes canApply and closable false, so neither a second apply() nor
    // close() gets through during the wait.
    setStage(Applying);
    // The matches are copied into the coroutine and do not depend on the dialog's m_outcome.
    fireAndForget("relink: apply", [self = QPointer(this), matches = m_outcome.plan.matches]() -> QCoro::Task<> {
        std::optional<RelinkApplyResult> result;
        try {
            if (!self->m_service)
                throw std::runtime_error("no relink service");
            auto applying = self->m_service->apply(matches);
            result = co_await std::move(applying);
        } catch (...) {
        }
        // No check of m_closed is needed here, unlike in start, because close() does nothing while
        // applying.
        if (!self)
            co_return;
        if (result)
            self->setStage(Done, relinkDoneText(*result));
        else
            self->setStage(Failed, QString::fromUtf16(kRelinkFailedMessage));
    });
}

void PhotoRelinkDialogModel::close()
{
    if (m_closed || m_stage == Applying)
        return;
    // Set before the cancel, so an answer that still arrives is dropped by start's check.
    m_closed = true;
    m_task->cancel();
    Q_EMIT changed();
    Q_EMIT closeRequested();
}

} // namespace velmora
