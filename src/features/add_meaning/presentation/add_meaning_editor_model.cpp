/*
 * Drives one meaning editor from its start to the end of its save. componentComplete() fills in
 * the notifiers and the starting mood, and in append mode also asks for the stored mood.
 * requestSave() checks the input and marks the save as running; runSave() then copies the input
 * into a coroutine that calls the notifier and reports back through a callback. The coroutines
 * hold weak pointers to the model, because the editor may close before the store answers.
 */
#include "features/add_meaning/presentation/add_meaning_editor_model.h"

#include "core/context/app_context.h"
#include "core/photo/new_photo_data.h"
#include "core/utils/fire_and_forget.h"
#include "features/add_meaning/data/add_meaning_repository.h"
#include "features/add_meaning/domain/add_meaning_errors.h"
#include "features/add_meaning/domain/add_meaning_result.h"

#include <QCoroTask>
#include <QQmlEngine>

namespace velmora {

namespace {
// Rethrows the exception to sort it by type: save errors bring their own text for the user, others
// get the general one. The pointer must not be null.
QString messageOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const AddMeaningSaveError& e) {
        return e.message();
    } catch (...) {
        return addMeaningGeneralErrorMessage();
    }
}

// Runs one save to its end; the model may be gone by then.
QCoro::Task<> saveNew(QPointer<AddMeaningEditorModel> model, QPointer<AddMeaningSaveNotifier> notifier, QString body,
    QString mood, NewPhotoData photo, std::function<void(std::exception_ptr)> done)
{
    // Kept until after the try, so that one call to done() serves success and failure alike.
    std::exception_ptr failure;
    try {
        auto job = notifier->save(std::move(body), std::move(mood), std::move(photo));
        co_await job;
    } catch (...) {
        failure = std::current_exception();
    }
    // Checked after the await, because the callback holds a plain this and must not run once the
    // model is deleted.
    if (model)
        done(failure);
}

// Works like saveNew() but also hands on the id, which stays 0 on failure.
QCoro::Task<> append(QPointer<AddMeaningEditorModel> model, QPointer<AddMeaningAppendNotifier> notifier, QString body,
    QString mood, qint64 photoId, std::function<void(std::exception_ptr, qint64)> done)
{
    std::exception_ptr failure;
    qint64 id = 0;
    try {
        auto job = notifier->addToExisting(std::move(body), std::move(mood), photoId);
        id = co_await job;
    } catch (...) {
        failure = std::current_exception();
    }
    if (model)
        done(failure, id);
}

// An empty answer changes nothing, since adoptLoadedMood() then compares empty with empty.
QCoro::Task<> storedMood(QPointer<AddMeaningEditorModel> model, AddMeaningRepository& repository, qint64 photoId)
{
    QString mood;
    try {
        auto job = repository.findCurrentReactionMood(photoId);
        mood = co_await job;
    } catch (...) {
        // The editor works without the stored mood.
        co_return;
    }
    if (model)
        model->draft()->adoptLoadedMood(mood);
}
} // namespace

AddMeaningEditorModel::AddMeaningEditorModel(QObject* parent)
    : QObject(parent)
    , m_draft(new AddMeaningDraft({}, this))
{
}

AddMeaningEditorModel::~AddMeaningEditorModel() = default;

bool AddMeaningEditorModel::saving() const
{
    // Covers the time before the notifier reports loading. The notifier is asked as well, because
    // a shared one may be busy with a save from another editor.
    if (m_inFlight)
        return true;
    if (m_append)
        return m_appendNotifier && m_appendNotifier->loading();
    return m_saveNotifier && m_saveNotifier->loading();
}

void AddMeaningEditorModel::setSaveNotifier(AddMeaningSaveNotifier* notifier)
{
    if (notifier == m_saveNotifier)
        return;
    // Without this, the old notifier would go on triggering savingChanged here.
    if (m_saveNotifier)
        disconnect(m_saveNotifier, nullptr, this, nullptr);
    m_saveNotifier = notifier;
    if (notifier)
        connect(notifier, &AddMeaningSaveState::statusChanged, this, &AddMeaningEditorModel::savingChanged);
    // The new notifier may be loading already, so the value of saving() can change with the swap.
    Q_EMIT savingChanged();
}

// Swaps the notifier the way setSaveNotifier() does; savingChanged is also the change signal of
// this property.
void AddMeaningEditorModel::setAppendNotifier(AddMeaningAppendNotifier* notifier)
{
    if (notifier == m_appendNotifier)
        return;
    if (m_appendNotifier)
        disconnect(m_appendNotifier, nullptr, this, nullptr);
    m_appendNotifier = notifier;
    if (notifier)
        connect(notifier, &AddMeaningSaveState::statusChanged, this, &AddMeaningEditorModel::savingChanged);
    Q_EMIT savingChanged();
}

void AddMeaningEditorModel::takeNotifiersFromServices()
{
    AppContext* services = AppContext::of(qmlEngine(this));
    if (!services)
        return;
    if (!m_saveNotifier)
        setSaveNotifier(services->shared<AddMeaningSaveNotifier>());
    if (!m_appendNotifier)
        setAppendNotifier(services->shared<AddMeaningAppendNotifier>());
}

void AddMeaningEditorModel::componentComplete()
{
    // Both QML and start() lead here, and a second pass would put the initial mood back over the
    // user's choice.
    if (m_started)
        return;
    m_started = true;
    takeNotifiersFromServices();
    // Comes before the stored mood is asked for, so a non-empty initial mood wins over the loaded
    // one.
    m_draft->selectMood(m_initialMood);
    if (m_append)
        loadStoredMood();
}

void AddMeaningEditorModel::loadStoredMood()
{
    if (!m_appendNotifier)
        return;
    // The id is copied, so a later change of photoId does not redirect this read.
    fireAndForget("stored mood", [self = QPointer(this), repository = &m_appendNotifier->repository(), id = m_photoId] {
        return storedMood(self, *repository, id);
    });
}

void AddMeaningEditorModel::requestSave()
{
    if (saving())
        return;
    if (!m_draft->validateBody())
        return;
    // Only the notifier for the current mode matters. Without it the save fails at once, and
    // saveStarted() is not emitted.
    if (m_append ? !m_appendNotifier : !m_saveNotifier) {
        Q_EMIT saveFailed(addMeaningGeneralErrorMessage());
        return;
    }
    // Raised before the signals, so a handler that calls requestSave() again is turned away by
    // saving().
    m_inFlight = true;
    Q_EMIT savingChanged();
    Q_EMIT saveStarted();
    runSave();
}

void AddMeaningEditorModel::runSave()
{
    QPointer<AddMeaningEditorModel> self(this);
    // Text and mood are copied now, so typing during the save does not alter what is stored.
    const QString body = m_draft->bodyToSave();
    const QString mood = m_draft->selectedMood();
    auto finish = [this](std::exception_ptr failure, const QVariant& result) {
        // Cleared before the signals, so handlers that read saving() no longer meet this save's
        // own flag.
        m_inFlight = false;
        Q_EMIT savingChanged();
        if (failure)
            Q_EMIT saveFailed(messageOf(failure));
        else
            Q_EMIT saved(result);
    };
    if (m_append) {
        const qint64 photoId = m_photoId;
        auto done = [finish, photoId](std::exception_ptr f, qint64 id) {
            // The map pairs the photo id taken at the start of the save with the new meaning's id.
            finish(f, f ? QVariant() : QVariant(AddMeaningResult{photoId, id}.toVariantMap()));
        };
        fireAndForget("meaning append", [self, notifier = m_appendNotifier, body, mood, photoId, done] {
            return append(self, notifier, body, mood, photoId, done);
        });
    } else {
        auto done = [finish](std::exception_ptr f) { finish(f, f ? QVariant() : QVariant(true)); };
        fireAndForget("memory save", [self, notifier = m_saveNotifier, body, mood, photo = m_photo, done] {
            return saveNew(self, notifier, body, mood, photo, done);
        });
    }
}

} // namespace velmora
