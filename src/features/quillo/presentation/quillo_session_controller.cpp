/*
 * Runs a session that takes the user through photos one by one. The photos come from the loader or
 * from a folder scan; both go through takeOverPhotos() into the decision recorder, whose cursor
 * holds the place in the session. Signals from the parts lead to rebuild(), which copies their
 * state into QuilloViewInputs, lets chooseQuilloView() pick the view and then notifies QML.
 * m_sessionLoaded settles which source fills the session: once it is set, later loader values no
 * longer replace the photos. The database has to be set before start(); under QML,
 * componentComplete() sees to both.
 */
#include "features/quillo/presentation/quillo_session_controller.h"

#include "core/context/app_context.h"
#include "core/database/app_database.h"
#include "core/photo/photo_image_provider.h"
#include "core/presentation/saved_memory_message.h"
#include "core/utils/fire_and_forget.h"
#include "core/utils/process_memory.h"
#include "features/quillo/application/quillo_decision_recorder.h"
#include "features/quillo/application/quillo_folder_session.h"
#include "features/quillo/application/quillo_session_loader.h"
#include "features/quillo/application/quillo_session_texts.h"
#include "features/quillo/data/quillo_decision_service.h"
#include "features/quillo/data/quillo_store_calls.h"

#include <QPointer>
#include <QQmlEngine>
#include <QTimer>

namespace velmora {

QuilloSessionController::QuilloSessionController(QObject* parent)
    : QObject(parent)
    , m_loader(new QuilloSessionLoader(this))
    , m_folder(new QuilloFolderSession(this))
    , m_decisions(new QuilloDecisionRecorder(this))
{
    connect(m_loader, &QuilloSessionLoader::settled, this, &QuilloSessionController::onLoaderSettled);

    connect(m_folder, &QuilloFolderSession::progressed, this, &QuilloSessionController::rebuild);
    connect(m_folder, &QuilloFolderSession::subfolderQuestionRequested, this,
        &QuilloSessionController::subfolderQuestionRequested);
    connect(m_folder, &QuilloFolderSession::notifySuccess, this, &QuilloSessionController::notifySuccess);
    // A scan begins with an empty recorder, so decisions from the session before cannot mix with
    // the photos it finds.
    connect(m_folder, &QuilloFolderSession::scanStarting, this, [this] {
        m_decisions->reset();
        m_periodCompletedMarked = false;
        m_sessionLoaded = true; // the loader's empty value must not replace the scan's result
        rebuild();
    });
    connect(m_folder, &QuilloFolderSession::photosFound, this, [this](const QList<UnprocessedPhoto>& photos) {
        takeOverPhotos(photos);
        m_periodCompletedMarked = false;
    });
    // Busy is released before rebuild(), because chooseQuilloView() reads it: a folder session
    // that is still busy stays on the scanning view and holds back a scan error. The screen closes
    // only when nothing started and there are no earlier photos to return to.
    connect(m_folder, &QuilloFolderSession::ended, this, [this](bool started) {
        m_decisions->setBusy(false);
        rebuild();
        if (!started && m_decisions->cursor().photos().isEmpty())
            emit closeRequested();
    });

    connect(m_decisions, &QuilloDecisionRecorder::changed, this, &QuilloSessionController::rebuild);
    connect(m_decisions, &QuilloDecisionRecorder::marked, this, &QuilloSessionController::afterMark);
    connect(m_decisions, &QuilloDecisionRecorder::reactionShown, &m_feedback, &QuilloFeedbackTimers::showReaction);
    connect(m_decisions, &QuilloDecisionRecorder::memoryWritten, this, &QuilloSessionController::showSavedFeedback);
    connect(m_decisions, &QuilloDecisionRecorder::passFailed, this,
        [this] { emit notifyError(QString::fromUtf8(quillo_texts::kPassFailed)); });
    connect(m_decisions, &QuilloDecisionRecorder::editorRequested, this,
        [this](const UnprocessedPhoto& photo, const QString& initialMood) {
            emit addMeaningRequested(photo.photo, initialMood);
        });

    connect(&m_feedback, &QuilloFeedbackTimers::changed, this, &QuilloSessionController::rebuild);
    // The return may fall due after the user has stepped back to a photo, so it closes only while
    // the all-done view is still chosen.
    connect(&m_feedback, &QuilloFeedbackTimers::allDoneReturnDue, this, [this] {
        if (m_choice.view == QuilloView::AllDone)
            emit closeRequested();
    });
    // Fills m_choice from the parts' starting state, so the first bindings read a chosen view and
    // key.
    rebuild();
}

QuilloSessionController::~QuilloSessionController()
{
    // The session's decoded photos are of no use once it has ended.
    PhotoImageProvider::releaseDecodedPhotos(m_engine);
    // The session's pages wait for the script collector before their memory
    // is free; collect once the page has gone, then hand the memory back.
    if (QQmlEngine* engine = m_engine) {
        // Runs from the event loop after this object is gone, so it captures the engine and not
        // `this`. The engine is also the timer's context: if it is destroyed first, the call is
        // dropped.
        QTimer::singleShot(0, engine, [engine] {
            engine->collectGarbage();
            returnFreedMemory();
        });
    }
}

// Installs a QuilloDecisionService as the store, or none for a null database, so a store of one's
// own must be given after this call. The database is not owned.
void QuilloSessionController::setDatabase(AppDatabase* db)
{
    m_db = db;
    m_loader->setDatabase(db);
    setDecisionStore(db ? std::make_shared<QuilloDecisionService>(*db) : nullptr);
}

void QuilloSessionController::setDecisionStore(std::shared_ptr<QuilloDecisionStore> store)
{
    // The recorder gets a copy before the pointer is moved into the folder session; the other way
    // round it would receive null.
    m_decisions->setStore(store);
    m_folder->setStore(m_db, std::move(store));
}

// QML calls this once the object's initial properties are set, so the route and folder are known
// before start(). A database given earlier is kept; the context is asked only without one.
void QuilloSessionController::componentComplete()
{
    m_engine = qmlEngine(this);
    if (!m_db) {
        if (AppContext* services = AppContext::of(qmlEngine(this)))
            setDatabase(services->database());
    }
    start();
}

void QuilloSessionController::start()
{
    m_started = true;
    // The loader runs for a folder session too. Should its value arrive after scanStarting,
    // m_sessionLoaded is already set and the scan's photos stay.
    m_loader->load(m_args);
    if (!m_initialFolder.isEmpty())
        startFolderSession(m_initialFolder, true);
}

void QuilloSessionController::setRouteQuery(const QVariantMap& query)
{
    if (query == m_routeQuery)
        return;
    m_routeQuery = query;
    QMap<QString, QString> parameters;
    for (auto it = query.cbegin(); it != query.cend(); ++it)
        parameters.insert(it.key(), it.value().toString());
    setRouteArgs(QuilloRouteArgs::fromQuery(parameters));
}

// Before start() the arguments are only stored. Afterwards a change drops the running session,
// while equal arguments leave it and its decisions untouched.
void QuilloSessionController::setRouteArgs(const QuilloRouteArgs& args)
{
    if (args == m_args)
        return;
    m_args = args;
    emit routeChanged();
    if (!m_started)
        return;
    // New arguments: a new session.
    m_feedback.hideSaved();
    resetSession();
}

void QuilloSessionController::setInitialFolder(const QString& folder)
{
    if (folder == m_initialFolder)
        return;
    m_initialFolder = folder;
    emit routeChanged();
}

// Takes the loader's photos once per session. A later value, such as the one afterMark() asks for,
// still reaches the view through rebuild() but leaves photos and cursor alone. A failed load also
// ends in rebuild(), which can then show the error.
void QuilloSessionController::onLoaderSettled(bool valueArrived)
{
    if (valueArrived && !m_sessionLoaded) {
        const QuilloSessionState& state = m_loader->value();
        m_sessionLoaded = true;
        takeOverPhotos(state.photos);
        // A period without photos never reaches afterMark(), so it is marked here, one turn of the
        // event loop later.
        if (state.photos.isEmpty() && m_args.mode == QuilloMode::Period)
            QTimer::singleShot(0, this, &QuilloSessionController::markPeriodCompleted);
    }
    rebuild();
}

void QuilloSessionController::takeOverPhotos(QList<UnprocessedPhoto> photos)
{
    m_decisions->takeOverPhotos(std::move(photos));
}

// Acts only once the whole session is processed. The reload then refreshes the loader's value,
// which the choice of view and allDoneNotice() read; the photos stay because m_sessionLoaded is
// set.
void QuilloSessionController::afterMark()
{
    if (!m_decisions->cursor().allProcessed())
        return;
    if (m_args.mode == QuilloMode::Period)
        markPeriodCompleted();
    m_loader->load(m_args);
}

void QuilloSessionController::markPeriodCompleted()
{
    if (m_periodCompletedMarked || !m_decisions->store())
        return;
    // Set only after the store check, so a call made without a store does not use up the one mark.
    m_periodCompletedMarked = true;
    if (!m_args.range)
        return;
    // Only the month of the range's start counts: a range from 2024-03-01 marks year 2024, month
    // 3. The lambda shares ownership of the store and does not need this controller.
    const QDate from = m_args.range->from.date();
    fireAndForget("period completed mark",
        [store = m_decisions->sharedStore(), from] { return store->markPeriodCompleted(from.year(), from.month()); });
}

void QuilloSessionController::showSavedFeedback()
{
    if (!m_db)
        return;
    // The controller may be destroyed while the count is being fetched, so it is held by QPointer
    // and checked after the wait.
    fireAndForget("saved card", [self = QPointer(this), db = m_db]() -> QCoro::Task<> {
        const int count = co_await fetchSavedMemoryCount(*db);
        if (self)
            self->m_feedback.showSaved(savedMemoryMessage(count));
    });
}

// --- derived values ---------------------------------------------------------

QuilloSessionPhoto QuilloSessionController::currentPhoto() const
{
    const auto photo = cursor().currentPhoto();
    return photo ? QuilloSessionPhoto::of(*photo, cursor().index()) : QuilloSessionPhoto();
}

// Returns fewer than count near the end: at index 3 of 5 photos, a count of 2 gives only photo 4.
// The last photo, or a count of 0, gives an empty list.
QList<QuilloSessionPhoto> QuilloSessionController::upcomingPhotos(int count) const
{
    const QuilloSessionCursor& at = cursor();
    QList<QuilloSessionPhoto> photos;
    for (int i = at.index() + 1; i < int(at.photos().size()) && photos.size() < count; ++i)
        photos.append(QuilloSessionPhoto::of(at.photos().at(i), i));
    return photos;
}

QuilloSessionController::Decision QuilloSessionController::currentDecision() const
{
    // The cast holds because Decision takes its values from QuilloPhotoDecision.
    return Decision(int(m_decisions->currentDecision()));
}

QString QuilloSessionController::allDoneNotice() const
{
    if (m_loader->hasValue() && m_loader->value().emptyReason == QuilloEmptyReason::MissingFiles)
        return QString::fromUtf8(quillo_texts::kMissingFilesNotice);
    return {};
}

// --- decisions and moves ----------------------------------------------------

void QuilloSessionController::pressSpace()
{
    switch (quilloSpaceAction(m_decisions->currentDecision())) {
    case QuilloKeyAction::Pass:
        passCurrent();
        break;
    case QuilloKeyAction::Advance:
        advanceCurrent();
        break;
    default:
        break;
    }
}

void QuilloSessionController::pressEnter()
{
    if (quilloEnterAction(m_decisions->currentDecision()) == QuilloKeyAction::OpenEditor)
        openAddMeaning();
}

void QuilloSessionController::stepBackFromAllDone()
{
    if (m_choice.view != QuilloView::AllDone || busy() || cursor().photos().isEmpty())
        return;
    // Set before the move, so that a rebuild during it already holds the photo. With three photos,
    // passing the last leaves the cursor at 3 and it must go back to 2; a reaction leaves it at 2,
    // where a rebuild is enough.
    m_lookingBack = true;
    // Passed and written photos move the cursor past the end; a reaction
    // leaves it on the last photo.
    if (cursor().isAtEnd())
        retreatCurrent();
    else
        rebuild();
}

void QuilloSessionController::returnFromAllDone()
{
    if (m_feedback.returnFromAllDone())
        emit closeRequested();
}

// --- reload and folder sessions ---------------------------------------------

void QuilloSessionController::resetSession()
{
    m_decisions->reset();
    // Cleared before the load, or the new value would be ignored in onLoaderSettled().
    m_sessionLoaded = false;
    m_decisions->setBusy(false);
    rebuild();
    m_loader->load(m_args);
}

void QuilloSessionController::reloadSession()
{
    // A scan error comes first in chooseQuilloView(), so an old one would keep covering the
    // reloaded session.
    m_folder->clearError();
    resetSession();
}

void QuilloSessionController::retry()
{
    if (m_args.mode == QuilloMode::Auto) {
        const QString folder = m_folder->retryFolder();
        if (!folder.isEmpty()) {
            startFolderSession(folder);
            return;
        }
    }
    reloadSession();
}

void QuilloSessionController::startFolderSession(const QString& folder, bool firstBuild)
{
    if (busy())
        return;
    // Marks the session busy before the scan starts, so a second request is ignored until ended or
    // resetSession() releases it.
    m_decisions->setBusy(true);
    m_folder->start(folder, firstBuild);
}

// --- the view ---------------------------------------------------------------

void QuilloSessionController::rebuild()
{
    // A copy, since m_choice is replaced below and the keys are compared at the end.
    const QString previousKey = m_choice.viewKey;
    const QuilloSessionCursor& c = cursor();
    QuilloViewInputs in;
    in.folderSession = !m_initialFolder.isEmpty();
    in.busy = busy();
    in.restoring = m_decisions->restoring();
    in.resolving = m_folder->resolving();
    in.scanCount = m_folder->scanCount();
    in.scanError = m_folder->error();
    in.loaderLoading = m_loader->status() == QuilloSessionLoader::Status::Loading;
    in.loaderFailed = m_loader->status() == QuilloSessionLoader::Status::Failed;
    in.loaderHasValue = m_loader->hasValue();
    in.loaderValue = m_loader->value();
    in.mode = m_args.mode;
    in.photoCount = int(c.photos().size());
    in.allProcessed = c.allProcessed();
    in.currentPhoto = c.currentPhoto();
    // Looking back ends once the user moves on past the last photo again.
    if (c.isAtEnd() || !c.allProcessed())
        m_lookingBack = false;
    in.holdCurrentPhoto = m_lookingBack || m_feedback.stampLanding();
    m_choice = chooseQuilloView(in);
    // Several rebuilds can choose Closing; the flag lets only the first ask. The request waits for
    // the event loop, so the screen is not closed in the middle of this rebuild.
    if (m_choice.view == QuilloView::Closing && !m_closeScheduled) {
        m_closeScheduled = true;
        QTimer::singleShot(0, this, [this] { emit closeRequested(); });
    }
    m_feedback.followAllDone(m_choice.view == QuilloView::AllDone);
    // Sent even when the choice is the same, as it also notifies values outside m_choice, such as
    // index, busy and the feedback.
    emit changed();
    if (m_choice.viewKey != previousKey)
        emit viewKeyChanged();
}

} // namespace velmora
