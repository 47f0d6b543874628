/*
 * Runs the two kinds of save as coroutines and publishes their progress as a status. Both take the
 * same path: begin() clears the old error and reports Loading, the repository job is awaited, and
 * succeed() or fail() sets the end state. The outcome also reaches the awaiting caller, as a
 * normal return or as the same exception.
 */
#include "features/add_meaning/presentation/add_meaning_save_notifiers.h"

#include "features/add_meaning/data/add_meaning_repository.h"

#include <QPointer>

namespace velmora {

void AddMeaningSaveState::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

void AddMeaningSaveState::begin()
{
    m_error = nullptr;
    setStatus(Status::Loading);
}

void AddMeaningSaveState::succeed()
{
    setStatus(Status::Done);
}

void AddMeaningSaveState::fail(std::exception_ptr error)
{
    // Stored before the status changes, so a statusChanged handler that reads error() already
    // finds this failure.
    m_error = error;
    setStatus(Status::Failed);
    std::rethrow_exception(error);
}

QCoro::Task<> AddMeaningSaveNotifier::save(QString body, QString mood, NewPhotoData photo)
{
    // The notifier can be destroyed while the job is awaited; after that point its members are
    // touched only if self still holds.
    QPointer<AddMeaningSaveNotifier> self(this);
    begin();
    std::exception_ptr failure;
    try {
        auto job = m_repository.saveNewMemory(std::move(body), std::move(mood), std::move(photo));
        co_await job;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (self)
            fail(failure);
        // Reached only when the notifier is gone, because fail() throws by itself.
        std::rethrow_exception(failure);
    }
    if (self)
        succeed();
}

QCoro::Task<qint64> AddMeaningAppendNotifier::addToExisting(QString body, QString mood, qint64 photoId)
{
    QPointer<AddMeaningAppendNotifier> self(this);
    begin();
    std::exception_ptr failure;
    qint64 id = 0;
    try {
        auto job = m_repository.addMeaningToExisting(std::move(body), std::move(mood), photoId);
        id = co_await job;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (self)
            fail(failure);
        std::rethrow_exception(failure);
    }
    if (self)
        succeed();
    co_return id;
}

} // namespace velmora
