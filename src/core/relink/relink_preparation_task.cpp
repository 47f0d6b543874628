/*
 * Runs one blocking piece of work on its own thread and hands its outcome to the coroutine
 * awaiting it. The worker queues its answer to the application object's thread, where it is stored
 * and announced by a signal that wakes run(). The done flag, outcome and error have no lock, so
 * the task belongs on that thread; only the cancel flag is shared with the worker.
 */
#include "core/relink/relink_preparation_task.h"

#include "core/utils/app_error.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QThread>

namespace velmora {

RelinkPreparationTask::RelinkPreparationTask(QObject* parent)
    : QObject(parent)
    , m_shared(std::make_shared<Shared>())
{
}

RelinkPreparationTask::~RelinkPreparationTask()
{
    cancel();
}

QCoro::Task<std::optional<RelinkOutcome>> RelinkPreparationTask::run(Work work)
{
    if (m_started)
        throw StateError(QStringLiteral("検索は1回ずつ開始してください"));
    m_started = true;
    if (!m_shared->cancelled) {
        QPointer<RelinkPreparationTask> self(this);
        // The worker holds its own reference, so the flag stays valid even if the task is
        // destroyed first.
        std::shared_ptr<Shared> shared = m_shared;
        // A thread of its own, so the file reads can have every pooled core.
        QThread* thread = QThread::create([work = std::move(work), shared, self]() {
            std::optional<RelinkOutcome> outcome;
            std::exception_ptr error;
            try {
                outcome = work(shared->cancelled);
            } catch (...) {
                // An exception leaving the thread's function would end the program, so it travels
                // as a value and is rethrown in run().
                error = std::current_exception();
            }
            // Addressed to the application object because the task may be gone by now; self is
            // tested only on delivery.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, outcome = std::move(outcome), error]() {
                    if (self)
                        self->complete(outcome, error);
                },
                Qt::QueuedConnection);
        });
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        thread->start();
    } else {
        // cancel() has already completed the task, so this returns at once and the work never
        // starts.
        complete(std::nullopt, {});
    }
    // A signal emitted before the wait would never wake it, hence the check.
    if (!m_done)
        co_await qCoro(this, &RelinkPreparationTask::completed);
    if (m_error)
        std::rethrow_exception(m_error);
    co_return m_outcome;
}

void RelinkPreparationTask::cancel()
{
    // Set before complete(), which reads the flag to decide whether to drop the outcome.
    m_shared->cancelled = true;
    complete(std::nullopt, {});
}

void RelinkPreparationTask::complete(std::optional<RelinkOutcome> outcome, std::exception_ptr error)
{
    if (m_done)
        return;
    m_done = true;
    // An answer that arrives after a cancel is nothing.
    if (!m_shared->cancelled) {
        m_outcome = std::move(outcome);
        m_error = error;
    }
    Q_EMIT completed();
}

} // namespace velmora
