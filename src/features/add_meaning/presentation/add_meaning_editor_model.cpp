/*
 * Drives one editor from input to stored meaning: completion wires up the shared save states, sets
 * the first mood and, when appending, fetches the stored one. A save then passes the draft to the
 * repository of the matching state and reports back through signals. The coroutines can outlive
 * the editor, so they hold QPointers and test them after waiting. The append flag picks the state,
 * the store call and the closing signal, so these must agree.
 */
#include "features/add_meaning/presentation/add_meaning_editor_model.h"

#include "core/context/app_context.h"
#include "core/photo/new_photo_data.h"
#include "core/utils/fire_and_forget.h"
#include "features/add_meaning/data/add_meaning_repository.h"
#include "features/add_meaning/domain/add_meaning_errors.h"

#include <QCoroTask>
#include <QQmlEngine>
#include <optional>

namespace velmora {

namespace {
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
    // The editor may have been destroyed during the wait; a null pointer then drops the answer.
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

void AddMeaningEditorModel::setPhotoId(double id)
{
    // Compares after conversion to a whole number, so setting 7.0 when 7 is held emits nothing.
    if (qint64(id) == m_photoId)
        return;
    m_photoId = qint64(id);
    emit inputChanged();
}

bool AddMeaningEditorModel::saving() const
{
    // The editor's own flag comes first, so its running save still counts if the notifier is
    // replaced or destroyed meanwhile.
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
    // Without this, status changes of the replaced notifier would keep raising savingChanged here.
    if (m_saveNotifier)
        disconnect(m_saveNotifier, nullptr, this, nullptr);
    m_saveNotifier = notifier;
    if (notifier)
        connect(notifier, &AddMeaningSaveState::statusChanged, this, &AddMeaningEditorModel::savingChanged);
    Q_EMIT savingChanged();
}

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
    // A notifier set before completion stays; only empty slots are filled from the engine's
    // services.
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
    if (m_started)
        return;
    m_started = true;
    // Must precede loadStoredMood(), which gives up without an append notifier.
    takeNotifiersFromServices();
    m_draft->selectMood(m_initialMood);
    if (m_append)
        loadStoredMood();
}

void AddMeaningEditorModel::loadStoredMood()
{
    if (!m_appendNotifier)
        return;
    fireAndForget("stored mood", [self = QPointer(this), repository = &m_appendNotifier->repository(), id = m_photoId] {
        return storedMood(self, *repository, id);
    });
}

AddMeaningSaveState* AddMeaningEditorModel::saveState() const
{
    if (m_append)
        return m_appendNotifier;
    return m_saveNotifier;
}

void AddMeaningEditorModel::requestSave()
{
    fireAndForget("meaning save", [this] { return save(); });
}

QCoro::Task<> AddMeaningEditorModel::save()
{
    // The running check comes first, so a repeated request does not validate the draft again.
    if (saving() || !m_draft->validateBody())
        co_return;
    // Held across the store call: the editor may be closed before it answers,
    // and the shared state must still end.
    const QPointer<AddMeaningSaveState> state = saveState();
    // Fails before saveStarted, so listeners can get saveFailed without a start.
    if (!state) {
        Q_EMIT saveFailed(addMeaningGeneralErrorMessage());
        co_return;
    }
    const QPointer<AddMeaningEditorModel> self(this);
    AddMeaningRepository& repository = state->repository();
    // Copied before the wait, so later changes to the inputs cannot mix this save's result with
    // another photo or mode.
    const bool append = m_append;
    const qint64 photoId = m_photoId;
    const QString body = m_draft->bodyToSave();
    const QString mood = m_draft->selectedMood();
    // Set before the shared state begins, so a save asked for by a listener of that change is
    // already refused.
    m_inFlight = true;
    state->begin();
    Q_EMIT savingChanged();
    Q_EMIT saveStarted();

    std::optional<QString> failure;
    qint64 meaningId = 0;
    try {
        if (append) {
            auto job = repository.addMeaningToExisting(body, mood, photoId);
            meaningId = co_await job;
        } else {
            auto job = repository.saveNewMemory(body, mood, m_photo);
            co_await job;
        }
    } catch (const AddMeaningSaveError& e) {
        failure = e.message();
    } catch (...) {
        failure = addMeaningGeneralErrorMessage();
    }
    // The shared state ends first, even with the editor gone; m_inFlight is still true here, so
    // saving() does not drop early.
    if (state) {
        if (failure)
            state->fail();
        else
            state->succeed();
    }
    // No member may be touched past the wait until this check has passed.
    if (!self)
        co_return;
    m_inFlight = false;
    Q_EMIT savingChanged();
    if (failure)
        Q_EMIT saveFailed(*failure);
    else if (append)
        Q_EMIT savedMeaning(AddMeaningResult{.photoId = photoId, .meaningId = meaningId});
    else
        Q_EMIT savedMemory();
}

} // namespace velmora
