#include "features/quillo/presentation/quillo_session_controller.h"

#include "core/context/app_context.h"
#include "core/database/app_database.h"
#include "core/photo/photo_source_key.h"
#include "core/utils/app_error.h"
#include "features/quillo/data/folder_scan.h"
#include "features/quillo/data/passed_session_loader.h"
#include "features/quillo/data/quillo_decision_service.h"
#include "features/quillo/data/quillo_store_calls.h"

#include <QCoroSignal>
#include <QFileInfo>
#include <QMetaEnum>
#include <QQmlEngine>

namespace velmora {

namespace {
const char* const kLoadFailedMessage = "写真の読み込みに失敗しました。時間を置いて再試行してください。";
const char* const kPassFailedMessage = "また今度にできませんでした。もう一度お試しください。";
// A folder that is gone (moved, deleted, a drive unplugged) must not read as "all done".
const char* const kFolderMissingMessage
    = "フォルダが見つかりませんでした。移動したか、ドライブが外されたのかもしれません。";
const char* const kSomeUnreadableMessage = "一部のファイル・フォルダを読み込めませんでした";
const char* const kMissingFilesNotice = "この月の写真が見つかりませんでした。フォルダの場所が変わったのかもしれません。";

QString dateLine(const QDateTime& time)
{
    const QDate date = time.date();
    return QStringLiteral("%1.%2.%3")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}
} // namespace

struct QuilloSessionController::LoaderState {
    enum class Status { Loading, Failed, Ready };
    Status status = Status::Loading;
    bool hasValue = false;
    QuilloSessionState value;
    quint64 generation = 0;
};

QuilloSessionController::QuilloSessionController(QObject* parent)
    : QObject(parent)
    , m_loader(std::make_unique<LoaderState>())
    , m_savedFeedbackMessage(QStringLiteral("パタンと綴じました"))
{
    m_savedTimer.setSingleShot(true);
    m_savedTimer.setInterval(kSavedFeedbackMs);
    connect(&m_savedTimer, &QTimer::timeout, this, [this] {
        m_savedFeedbackVisible = false;
        rebuild();
    });
    m_reactionTimer.setSingleShot(true);
    m_reactionTimer.setInterval(kReactionFeedbackMs);
    connect(&m_reactionTimer, &QTimer::timeout, this, [this] {
        m_reactionFeedbackVisible = false;
        rebuild();
    });
    recomputeView();
}

// The scan is a child: it goes (and stops) with the screen.
QuilloSessionController::~QuilloSessionController() = default;

void QuilloSessionController::setDatabase(AppDatabase* db)
{
    m_db = db;
    m_decisions = db ? std::make_unique<QuilloDecisionService>(*db) : nullptr;
}

void QuilloSessionController::componentComplete()
{
    if (!m_db) {
        if (AppContext* services = AppContext::of(qmlEngine(this)))
            setDatabase(services->database());
    }
    start();
}

void QuilloSessionController::start()
{
    m_started = true;
    invalidateLoader();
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

void QuilloSessionController::setRouteArgs(const QuilloRouteArgs& args)
{
    if (args == m_args)
        return;
    m_args = args;
    emit routeChanged();
    if (!m_started)
        return;
    // New arguments: a new session.
    m_savedTimer.stop();
    resetCursor();
    m_sessionLoaded = false;
    m_busy = false;
    m_savedFeedbackVisible = false;
    rebuild();
    invalidateLoader();
}

void QuilloSessionController::setInitialFolder(const QString& folder)
{
    if (folder == m_initialFolder)
        return;
    m_initialFolder = folder;
    emit routeChanged();
}

QString QuilloSessionController::modeName() const
{
    return quilloModeName(m_args.mode);
}

// --- the loader -------------------------------------------------------------

void QuilloSessionController::invalidateLoader()
{
    const quint64 generation = ++m_loader->generation;
    if (!m_loader->hasValue)
        m_loader->status = LoaderState::Status::Loading;
    QCoro::Task<> task = load(m_args, generation);
    Q_UNUSED(task);
}

QCoro::Task<> QuilloSessionController::load(QuilloRouteArgs args, quint64 generation)
{
    QPointer<QuilloSessionController> self(this);
    QuilloSessionState state;
    bool failed = false;
    if (args.mode == QuilloMode::Passed && args.year && args.month) {
        try {
            if (!m_db)
                throw StateError(QStringLiteral("no database"));
            auto job = loadDesktopPassedSession(args, *m_db);
            state = co_await job;
        } catch (...) {
            failed = true;
        }
    } else {
        // Nothing to load: wait one turn so a value never arrives mid-construction.
        auto turn = []() -> QCoro::Task<> {
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(0);
            co_await qCoro(&timer, &QTimer::timeout);
        };
        auto wait = turn();
        co_await wait;
    }
    if (!self || generation != m_loader->generation)
        co_return;
    if (failed) {
        // A refresh that fails keeps what the screen already shows.
        if (!m_loader->hasValue)
            m_loader->status = LoaderState::Status::Failed;
        rebuild();
        co_return;
    }
    m_loader->status = LoaderState::Status::Ready;
    m_loader->hasValue = true;
    m_loader->value = state;
    if (!m_sessionLoaded)
        onSessionLoaded(state);
    rebuild();
}

void QuilloSessionController::onSessionLoaded(const QuilloSessionState& state)
{
    if (m_sessionLoaded)
        return;
    m_sessionLoaded = true;
    takeOverPhotos(state.photos);
    if (state.photos.isEmpty() && m_args.mode == QuilloMode::Period) {
        QTimer::singleShot(0, this, [this] { runDetached("月の完了マーク", [this] { return markPeriodCompleted(); }); });
    }
}

void QuilloSessionController::loadSessionPhotos(QList<UnprocessedPhoto> photos)
{
    takeOverPhotos(std::move(photos));
    m_periodCompletedMarked = false;
}

void QuilloSessionController::takeOverPhotos(QList<UnprocessedPhoto> photos)
{
    m_cursor = QuilloSessionCursor::initial(photos);
    ++m_generation;
    m_moodStates.clear();
    // Decisions wait for the stored ones: a restore landing after a new
    // decision would silently replace it.
    m_restoring = !photos.isEmpty() && m_decisions;
    const quint64 generation = m_generation;
    runDetached("決定の復元", [this, photos, generation] { return restoreDecisions(photos, generation); });
}

QCoro::Task<> QuilloSessionController::restoreDecisions(QList<UnprocessedPhoto> photos, quint64 generation)
{
    if (photos.isEmpty() || !m_decisions)
        co_return;
    QPointer<QuilloSessionController> self(this);
    std::optional<QuilloDecisionKeys> keys;
    try {
        auto job = m_decisions->fetchDecisionKeys(photos);
        keys = co_await job;
    } catch (...) {
        // Without them the session goes on as if nothing had been decided.
    }
    if (!self || generation != m_generation)
        co_return;
    m_restoring = false;
    if (keys)
        m_cursor = QuilloSessionCursor::withState(keys->passedKeys, photos, keys->reactedKeys, keys->writtenKeys);
    rebuild();
    if (!keys)
        co_return;
    auto refresh = refreshMoodState();
    co_await refresh;
}

QCoro::Task<> QuilloSessionController::refreshMoodState()
{
    const std::optional<UnprocessedPhoto> photo = m_cursor.currentPhoto();
    if (!photo || !m_decisions)
        co_return;
    QPointer<QuilloSessionController> self(this);
    const QString key = quilloPhotoKey(photo->photo);
    const quint64 generation = m_generation;
    const quint64 edits = m_moodEdits;
    auto job = m_decisions->fetchMoodState(*photo);
    const QuilloMoodState state = co_await job;
    // A reaction made meanwhile is newer than what was read.
    if (!self || generation != m_generation || edits != m_moodEdits)
        co_return;
    const auto it = m_moodStates.constFind(key);
    if (it != m_moodStates.cend() && *it == state)
        co_return;
    m_moodStates.insert(key, state);
    rebuild();
}

void QuilloSessionController::runDetached(const char* label, std::function<QCoro::Task<>()> action)
{
    Q_UNUSED(label); // names the task when debugging
    [](std::function<QCoro::Task<>()> work) -> QCoro::Task<> {
        try {
            QCoro::Task<> task = work();
            co_await task;
        } catch (...) {
            // Detached work is best effort: the session goes on with what it has.
        }
    }(std::move(action));
}

QCoro::Task<> QuilloSessionController::markPeriodCompleted()
{
    if (m_periodCompletedMarked || !m_decisions)
        co_return;
    m_periodCompletedMarked = true;
    if (!m_args.range)
        co_return;
    const QDate from = m_args.range->from.date();
    auto job = m_decisions->markPeriodCompleted(from.year(), from.month());
    co_await job;
}

void QuilloSessionController::afterMark()
{
    if (!m_cursor.allProcessed())
        return;
    if (m_args.mode == QuilloMode::Period)
        runDetached("月の完了マーク", [this] { return markPeriodCompleted(); });
    invalidateLoader();
}

// --- derived values ---------------------------------------------------------

QuilloSessionController::Decision QuilloSessionController::currentDecision() const
{
    const auto photo = m_cursor.currentPhoto();
    if (!photo)
        return Decision::Undecided;
    const QString key = quilloPhotoKey(photo->photo);
    if (m_cursor.isWritten(key))
        return Decision::Written;
    if (m_cursor.isPassed(key))
        return Decision::Passed;
    if (m_cursor.isReacted(key))
        return Decision::Reacted;
    return Decision::Undecided;
}

QString QuilloSessionController::currentMoodKey() const
{
    const auto photo = m_cursor.currentPhoto();
    return photo ? m_moodStates.value(quilloPhotoKey(photo->photo)).moodKey : QString();
}

bool QuilloSessionController::currentIsReacted() const
{
    const auto photo = m_cursor.currentPhoto();
    return photo && m_cursor.isReacted(quilloPhotoKey(photo->photo));
}

bool QuilloSessionController::currentWrittenHasMood() const
{
    const auto photo = m_cursor.currentPhoto();
    return photo && m_moodStates.value(quilloPhotoKey(photo->photo)).writtenHasMood;
}

bool QuilloSessionController::canAdvance() const
{
    return m_cursor.currentPhoto() && m_cursor.index() < m_cursor.frontier() && !m_busy;
}

bool QuilloSessionController::canRetreat() const
{
    return m_cursor.currentPhoto() && m_cursor.index() >= 1 && !m_busy;
}

QString QuilloSessionController::reactionFeedbackLabel() const
{
    return QStringLiteral("リアクションを付けた");
}

QString QuilloSessionController::allDoneNotice() const
{
    if (m_loader->hasValue && m_loader->value.emptyReason == QuilloEmptyReason::MissingFiles)
        return QString::fromUtf8(kMissingFilesNotice);
    return {};
}

QVariantMap QuilloSessionController::currentPhotoMap() const
{
    const auto photo = m_cursor.currentPhoto();
    if (!photo)
        return {};
    const NewPhotoData& data = photo->photo;
    const QString key = quilloPhotoKey(data);
    const bool sized = data.width > 0 && data.height > 0;
    return {
        {QStringLiteral("key"), key},
        {QStringLiteral("identity"), key + QLatin1Char('#') + QString::number(m_cursor.index())},
        {QStringLiteral("localPath"), data.localPath.value_or(QString())},
        {QStringLiteral("assetId"), data.assetId.value_or(QString())},
        {QStringLiteral("title"), data.title.value_or(QString())},
        {QStringLiteral("width"), data.width},
        {QStringLiteral("height"), data.height},
        {QStringLiteral("aspectRatio"), sized ? double(data.width) / data.height : 4.0 / 3.0},
        {QStringLiteral("takenAt"), photo->takenAt},
        {QStringLiteral("dateText"), dateLine(photo->takenAt)},
    };
}

// --- decisions --------------------------------------------------------------

void QuilloSessionController::reactToCurrent(const QString& moodKey)
{
    const auto photo = m_cursor.currentPhoto();
    if (!photo || m_busy || m_restoring || !m_decisions)
        return;
    if (!PhotoSourceKey::fromPhotoData(photo->photo))
        return;
    const QString key = quilloPhotoKey(photo->photo);
    const QuilloSessionCursor previousCursor = m_cursor;
    const auto found = m_moodStates.constFind(key);
    const std::optional<QuilloMoodState> previousMood
        = found == m_moodStates.cend() ? std::nullopt : std::optional<QuilloMoodState>(*found);
    const bool undo = m_cursor.isReacted(key) && currentMoodKey() == moodKey;
    const bool restorePass = undo && m_cursor.isReactedFromPassed(key);
    const bool writtenHasMood = previousMood ? previousMood->writtenHasMood : false;
    ++m_moodEdits;
    if (undo) {
        m_cursor = m_cursor.unmarkReacted(key);
        m_moodStates.insert(key, {QString(), writtenHasMood});
    } else {
        m_cursor = m_cursor.markReacted(key);
        m_moodStates.insert(key, {moodKey, writtenHasMood});
    }
    rebuild();
    if (!undo)
        showReactionFeedback();
    QCoro::Task<> task = storeReaction(
        moodKey, *photo, undo, restorePass, previousCursor.isPassed(key), previousCursor, previousMood);
    Q_UNUSED(task);
}

QCoro::Task<> QuilloSessionController::storeReaction(QString moodKey, UnprocessedPhoto photo, bool undo,
    bool restorePass, bool wasPassed, QuilloSessionCursor previousCursor, std::optional<QuilloMoodState> previousMood)
{
    QPointer<QuilloSessionController> self(this);
    const QString key = quilloPhotoKey(photo.photo);
    try {
        if (undo) {
            std::optional<PhotoSourceKey> passKey;
            std::optional<QDateTime> takenAt;
            if (restorePass) {
                passKey = PhotoSourceKey::fromPhotoData(photo.photo);
                takenAt = photo.takenAt;
            }
            auto job = m_decisions->removeReaction(photo, passKey, takenAt);
            co_await job;
        } else {
            auto job = m_decisions->applyReaction(moodKey, photo, wasPassed);
            co_await job;
        }
    } catch (...) {
        // Put back exactly what was there; the user sees the stamp go away.
        if (!self)
            co_return;
        m_cursor = previousCursor;
        ++m_moodEdits;
        if (previousMood)
            m_moodStates.insert(key, *previousMood);
        else
            m_moodStates.remove(key);
        rebuild();
        co_return;
    }
    if (self)
        afterMark();
}

void QuilloSessionController::passCurrent()
{
    const auto photo = m_cursor.currentPhoto();
    if (m_busy || m_restoring || !photo || !m_decisions)
        return;
    const QString key = quilloPhotoKey(photo->photo);
    if (m_cursor.isProcessed(key) || !PhotoSourceKey::fromPhotoData(photo->photo))
        return;
    QCoro::Task<> task = storePass(*photo, key);
    Q_UNUSED(task);
}

QCoro::Task<> QuilloSessionController::storePass(UnprocessedPhoto photo, QString key)
{
    QPointer<QuilloSessionController> self(this);
    m_busy = true;
    rebuild();
    bool ok = true;
    try {
        auto job = m_decisions->passPhoto(*PhotoSourceKey::fromPhotoData(photo.photo), photo.takenAt);
        co_await job;
    } catch (...) {
        ok = false;
    }
    if (!self)
        co_return;
    m_busy = false;
    if (!ok) {
        rebuild();
        emit notifyError(QString::fromUtf8(kPassFailedMessage));
        co_return;
    }
    m_cursor = m_cursor.markPassed(key).advance();
    rebuild();
    afterMark();
}

void QuilloSessionController::openAddMeaning()
{
    const auto photo = m_cursor.currentPhoto();
    if (m_busy || m_restoring || !photo || m_addMeaningRequest >= 0)
        return;
    const QString key = quilloPhotoKey(photo->photo);
    if (m_cursor.isWritten(key))
        return;
    const QString initialMood = m_cursor.isReacted(key) ? currentMoodKey() : QString();
    m_addMeaningRequest = ++m_nextRequest;
    m_addMeaningKey = key;
    emit addMeaningRequested(m_addMeaningRequest, currentPhotoMap(), initialMood);
}

void QuilloSessionController::completeAddMeaning(int requestId, bool saved)
{
    if (requestId != m_addMeaningRequest)
        return;
    m_addMeaningRequest = -1;
    const auto photo = m_cursor.currentPhoto();
    if (!saved || !photo || quilloPhotoKey(photo->photo) != m_addMeaningKey)
        return;
    m_cursor = m_cursor.markWritten(m_addMeaningKey).advance();
    ++m_moodEdits;
    m_moodStates.remove(m_addMeaningKey);
    rebuild();
    afterMark();
    QCoro::Task<> feedback = showSavedFeedback();
    Q_UNUSED(feedback);
    runDetached("気分の再取得", [this] { return refreshMoodState(); });
}

void QuilloSessionController::advanceCurrent()
{
    if (m_busy || m_restoring || !m_cursor.canAdvance())
        return;
    m_cursor = m_cursor.advance();
    rebuild();
    runDetached("気分の再取得", [this] { return refreshMoodState(); });
}

void QuilloSessionController::retreatCurrent()
{
    if (m_busy || m_restoring || (m_cursor.index() < 1 && !m_cursor.isAtEnd()))
        return;
    m_cursor = m_cursor.retreat();
    rebuild();
    runDetached("気分の再取得", [this] { return refreshMoodState(); });
}

// --- feedback ---------------------------------------------------------------

QCoro::Task<> QuilloSessionController::showSavedFeedback()
{
    if (!m_db)
        co_return;
    QPointer<QuilloSessionController> self(this);
    int count = 0;
    try {
        auto job = fetchSavedMemoryCount(*m_db);
        count = co_await job;
    } catch (...) {
        co_return;
    }
    if (!self)
        co_return;
    m_savedTimer.stop();
    m_savedFeedbackMessage = QString::number(count) + QStringLiteral("つ目の記憶を綴じた");
    m_savedFeedbackVisible = true;
    m_savedTimer.start();
    rebuild();
}

void QuilloSessionController::showReactionFeedback()
{
    m_reactionTimer.stop();
    m_reactionFeedbackVisible = true;
    m_reactionTimer.start();
    rebuild();
}

// --- reload -----------------------------------------------------------------

void QuilloSessionController::reloadSession()
{
    resetCursor();
    m_sessionLoaded = false;
    m_busy = false;
    m_scanError.clear();
    rebuild();
    invalidateLoader();
}

void QuilloSessionController::retry()
{
    if (m_args.mode == QuilloMode::Auto) {
        const QString folder = !m_lastScannedFolder.isEmpty() ? m_lastScannedFolder : m_pendingFolder;
        if (!folder.isEmpty()) {
            startFolderSession(folder);
            return;
        }
    }
    reloadSession();
}

void QuilloSessionController::resetCursor()
{
    m_restoring = false;
    m_cursor = QuilloSessionCursor::empty();
    ++m_generation;
    m_moodStates.clear();
}

// --- folder sessions --------------------------------------------------------

void QuilloSessionController::startFolderSession(const QString& folder, bool firstBuild)
{
    if (m_busy)
        return;
    m_busy = true;
    m_scanError.clear();
    m_pendingFolder = folder;
    rebuild();
    auto next = [this, folder] {
        if (!QFileInfo(folder).isDir()) {
            m_scanError = QString::fromUtf8(kFolderMissingMessage);
            endFolderSession(true);
            return;
        }
        bool recursive = m_recursive;
        if (folder != m_lastScannedFolder) {
            if (folderHasSubdirectory(folder)) {
                m_subfolderRequest = ++m_nextRequest;
                emit subfolderQuestionRequested(m_subfolderRequest);
                return;
            }
            recursive = false;
        }
        continueFolderSession(folder, recursive);
    };
    if (firstBuild)
        QTimer::singleShot(0, this, next);
    else
        next();
}

void QuilloSessionController::answerSubfolderQuestion(int requestId, int scope)
{
    if (requestId != m_subfolderRequest)
        return;
    m_subfolderRequest = -1;
    if (scope < 0) {
        endFolderSession(false);
        return;
    }
    continueFolderSession(m_pendingFolder, scope == int(SubfolderScope::IncludeSubfolders));
}

void QuilloSessionController::continueFolderSession(const QString& folder, bool recursive)
{
    resetCursor();
    m_periodCompletedMarked = false;
    m_sessionLoaded = true; // the loader's empty value must not replace the scan's result
    m_scanCount = 0;
    m_resolving = false;
    rebuild();
    QCoro::Task<> task = scanFolder(folder, recursive);
    Q_UNUSED(task);
}

QCoro::Task<> QuilloSessionController::scanFolder(QString folder, bool recursive)
{
    QPointer<QuilloSessionController> self(this);
    QSet<QString> registered;
    QSet<QString> passed;
    try {
        if (!m_db)
            throw StateError(QStringLiteral("no database"));
        AppDatabase* db = m_db;
        auto registeredJob = fetchRegisteredLocalPaths(*db);
        registered = co_await registeredJob;
        // The screen may have gone while the store answered.
        if (!self)
            co_return;
        auto passedJob = fetchPassedLocalPaths(*db);
        passed = co_await passedJob;
    } catch (...) {
        if (self) {
            m_scanError = QString::fromUtf8(kLoadFailedMessage);
            endFolderSession(true);
        }
        co_return;
    }
    if (!self)
        co_return;
    auto* scan = new FolderScan(folder, recursive, passed, registered, this);
    m_scan = scan;
    auto found = std::make_shared<QList<UnprocessedPhoto>>();
    connect(scan, &FolderScan::counting, this, [this](int count) {
        m_scanCount = count;
        rebuild();
    });
    connect(scan, &FolderScan::resolving, this, [this] {
        m_resolving = true;
        rebuild();
    });
    connect(scan, &FolderScan::photoFound, this, [found](const UnprocessedPhoto& photo) { found->append(photo); });
    connect(scan, &FolderScan::completed, this, [this, scan, folder, recursive, found](int skipped) {
        scan->deleteLater();
        finishFolderSession(folder, recursive, std::move(*found), skipped);
    });
    connect(scan, &FolderScan::failed, this, [this, scan](const QString&) {
        scan->deleteLater();
        // Shown as a failure with a retry, never as "nothing left to write".
        m_scanError = QString::fromUtf8(kLoadFailedMessage);
        endFolderSession(true);
    });
    scan->start();
}

void QuilloSessionController::finishFolderSession(
    const QString& folder, bool recursive, QList<UnprocessedPhoto> photos, int skipped)
{
    if (m_db) {
        AppDatabase* db = m_db;
        runDetached("前回のフォルダ", [db, folder] { return saveLastFolderPath(*db, folder); });
    }
    loadSessionPhotos(std::move(photos));
    m_lastScannedFolder = folder;
    m_recursive = recursive;
    if (skipped > 0)
        emit notifySuccess(QString::fromUtf8(kSomeUnreadableMessage));
    endFolderSession(true);
}

void QuilloSessionController::endFolderSession(bool started)
{
    m_busy = false;
    rebuild();
    if (!started && m_cursor.photos().isEmpty())
        emit closeRequested();
}

// --- the view ---------------------------------------------------------------

void QuilloSessionController::rebuild()
{
    const QString previousKey = m_viewKey;
    recomputeView();
    emit changed();
    if (m_viewKey != previousKey)
        emit viewKeyChanged();
}

void QuilloSessionController::recomputeView()
{
    m_message.clear();
    m_spinner = false;
    const bool scanning = !m_initialFolder.isEmpty() && (m_busy || m_restoring);
    if (!m_scanError.isEmpty() && !m_busy) {
        m_view = View::Error;
        m_message = m_scanError;
    } else if (scanning) {
        m_view = View::Scanning;
        if (m_resolving || m_restoring) {
            m_spinner = true;
            m_message = m_scanCount < 1 ? QStringLiteral("記憶を見せる準備をしています")
                                        : QString::number(m_scanCount) + QStringLiteral("の記憶を見せる準備をしています");
        } else if (m_scanCount > 0) {
            m_message = QString::number(m_scanCount) + QStringLiteral("枚見つけました");
        }
    } else if ((m_loader->status == LoaderState::Status::Loading && !m_loader->hasValue) || m_restoring) {
        m_view = View::Loading;
    } else if (m_loader->status == LoaderState::Status::Failed && !m_loader->hasValue) {
        m_view = View::Error;
        m_message = QString::fromUtf8(kLoadFailedMessage);
    } else if (m_initialFolder.isEmpty() && !m_busy && m_cursor.photos().isEmpty()
        && m_loader->value.status == QuilloSessionStatus::Empty
        && m_loader->value.emptyReason == QuilloEmptyReason::NoFolderSelected) {
        // Nothing this screen can show on the desktop (a period session, or
        // passed photos without a month): it closes itself.
        m_view = View::Closing;
        if (!m_closeScheduled) {
            m_closeScheduled = true;
            QTimer::singleShot(0, this, [this] { emit closeRequested(); });
        }
    } else if (m_cursor.photos().isEmpty() || (m_args.mode != QuilloMode::Passed && m_cursor.allProcessed())
        || !m_cursor.currentPhoto()) {
        m_view = View::AllDone;
    } else {
        m_view = View::Photo;
    }

    switch (m_view) {
    case View::AllDone:
        m_viewKey = QStringLiteral("done:") + modeName();
        break;
    case View::Photo: {
        const UnprocessedPhoto photo = *m_cursor.currentPhoto();
        const QString key = quilloPhotoKey(photo.photo);
        m_viewKey = QStringLiteral("photo:") + (key.isEmpty() ? photo.takenAt.toString(Qt::ISODateWithMs) : key);
        break;
    }
    default:
        m_viewKey = QString::fromLatin1(QMetaEnum::fromType<View>().valueToKey(int(m_view)));
        break;
    }
}

} // namespace velmora
