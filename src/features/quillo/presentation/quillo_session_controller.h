#pragma once

#include "core/navigation/quillo_route_args.h"
#include "features/quillo/domain/quillo_session_cursor.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

namespace velmora {

class AppDatabase;
class FolderScan;
class QuilloDecisionService;

// The state behind a writing-session screen: loads the photos (a folder scan
// or the passed photos of a month), restores stored decisions, moves the
// cursor and stores each decision. The screen only binds to it.
//
// Requests that need a dialog (the meaning editor, the subfolder question)
// go out as signals carrying a request id; the screen answers with the
// matching complete…/answer… call. Late or unknown answers are ignored.
class QuilloSessionController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The route's query parameters and its extra value (a folder path).
    Q_PROPERTY(QVariantMap routeQuery READ routeQuery WRITE setRouteQuery NOTIFY routeChanged)
    Q_PROPERTY(QString initialFolder READ initialFolder WRITE setInitialFolder NOTIFY routeChanged)
    Q_PROPERTY(QString mode READ modeName NOTIFY routeChanged)

    Q_PROPERTY(View view READ view NOTIFY changed)
    // Changes whenever another photo or view is shown (drives the transition);
    // its own signal, so other changes do not restart the transition.
    Q_PROPERTY(QString viewKey READ viewKey NOTIFY viewKeyChanged)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool spinner READ spinner NOTIFY changed)
    Q_PROPERTY(QString allDoneNotice READ allDoneNotice NOTIFY changed)

    Q_PROPERTY(QVariantMap currentPhoto READ currentPhotoMap NOTIFY changed)
    Q_PROPERTY(int index READ index NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(Decision decision READ currentDecision NOTIFY changed)
    Q_PROPERTY(QString moodKey READ currentMoodKey NOTIFY changed)
    Q_PROPERTY(bool reacted READ currentIsReacted NOTIFY changed)
    Q_PROPERTY(bool writtenHasMood READ currentWrittenHasMood NOTIFY changed)
    Q_PROPERTY(bool canAdvance READ canAdvance NOTIFY changed)
    Q_PROPERTY(bool canRetreat READ canRetreat NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

    Q_PROPERTY(bool savedFeedbackVisible READ savedFeedbackVisible NOTIFY changed)
    Q_PROPERTY(QString savedFeedbackMessage READ savedFeedbackMessage NOTIFY changed)
    Q_PROPERTY(bool reactionFeedbackVisible READ reactionFeedbackVisible NOTIFY changed)
    Q_PROPERTY(QString reactionFeedbackLabel READ reactionFeedbackLabel CONSTANT)

public:
    enum class View { Loading, Error, Scanning, Closing, AllDone, Photo };
    Q_ENUM(View)
    enum class Decision { Undecided, Passed, Reacted, Written };
    Q_ENUM(Decision)
    enum class SubfolderScope { ThisFolderOnly, IncludeSubfolders };
    Q_ENUM(SubfolderScope)

    static constexpr int kSavedFeedbackMs = 1400;
    static constexpr int kReactionFeedbackMs = 600;

    explicit QuilloSessionController(QObject* parent = nullptr);
    ~QuilloSessionController() override;

    // Outside QML: give the database, set the route, then start().
    void setDatabase(AppDatabase* db);
    void setRouteArgs(const QuilloRouteArgs& args);
    void start();

    [[nodiscard]] QVariantMap routeQuery() const { return m_routeQuery; }
    void setRouteQuery(const QVariantMap& query);
    [[nodiscard]] const QString& initialFolder() const { return m_initialFolder; }
    void setInitialFolder(const QString& folder);
    [[nodiscard]] QString modeName() const;
    [[nodiscard]] const QuilloRouteArgs& routeArgs() const { return m_args; }

    [[nodiscard]] View view() const { return m_view; }
    [[nodiscard]] const QString& viewKey() const { return m_viewKey; }
    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] bool spinner() const { return m_spinner; }
    [[nodiscard]] QString allDoneNotice() const;

    [[nodiscard]] const QuilloSessionCursor& cursor() const { return m_cursor; }
    [[nodiscard]] std::optional<UnprocessedPhoto> currentPhoto() const { return m_cursor.currentPhoto(); }
    [[nodiscard]] QVariantMap currentPhotoMap() const;
    [[nodiscard]] int index() const { return m_cursor.index(); }
    [[nodiscard]] int count() const { return int(m_cursor.photos().size()); }
    [[nodiscard]] Decision currentDecision() const;
    [[nodiscard]] QString currentMoodKey() const;
    [[nodiscard]] bool currentIsReacted() const;
    [[nodiscard]] bool currentWrittenHasMood() const;
    [[nodiscard]] bool canAdvance() const;
    [[nodiscard]] bool canRetreat() const;
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] bool sessionLoaded() const { return m_sessionLoaded; }
    [[nodiscard]] bool savedFeedbackVisible() const { return m_savedFeedbackVisible; }
    [[nodiscard]] const QString& savedFeedbackMessage() const { return m_savedFeedbackMessage; }
    [[nodiscard]] bool reactionFeedbackVisible() const { return m_reactionFeedbackVisible; }
    [[nodiscard]] QString reactionFeedbackLabel() const;
    [[nodiscard]] int scanCount() const { return m_scanCount; }

    // Decisions and moves; each does nothing when it is not allowed now.
    Q_INVOKABLE void reactToCurrent(const QString& moodKey);
    Q_INVOKABLE void passCurrent();
    Q_INVOKABLE void openAddMeaning();
    Q_INVOKABLE void advanceCurrent();
    Q_INVOKABLE void retreatCurrent();
    // The retry of the error view: scan the last folder again, or reload.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void reloadSession();
    // Starts a folder session; firstBuild waits for the first frame and
    // marks the screen busy without announcing it.
    Q_INVOKABLE void startFolderSession(const QString& folder, bool firstBuild = false);

    Q_INVOKABLE void completeAddMeaning(int requestId, bool saved);
    // scope: a SubfolderScope, or -1 when the question was dismissed.
    Q_INVOKABLE void answerSubfolderQuestion(int requestId, int scope);

    void classBegin() override { }
    void componentComplete() override;

signals:
    void routeChanged();
    void changed();
    void viewKeyChanged();
    // The screen should close (pop its route).
    void closeRequested();
    // photo: {key, localPath, assetId, title, width, height, takenAt}.
    void addMeaningRequested(int requestId, const QVariantMap& photo, const QString& initialMood);
    void subfolderQuestionRequested(int requestId);
    void notifySuccess(const QString& message);
    void notifyError(const QString& message);

private:
    struct LoaderState;

    void invalidateLoader();
    QCoro::Task<> load(QuilloRouteArgs args, quint64 generation);
    void onSessionLoaded(const QuilloSessionState& state);
    void loadSessionPhotos(QList<UnprocessedPhoto> photos);
    void takeOverPhotos(QList<UnprocessedPhoto> photos);
    QCoro::Task<> restoreDecisions(QList<UnprocessedPhoto> photos, quint64 generation);
    QCoro::Task<> refreshMoodState();
    void runDetached(const char* label, std::function<QCoro::Task<>()> action);
    void afterMark();
    QCoro::Task<> markPeriodCompleted();
    QCoro::Task<> storeReaction(QString moodKey, UnprocessedPhoto photo, bool undo, bool restorePass,
        bool wasPassed, QuilloSessionCursor previousCursor, std::optional<QuilloMoodState> previousMood);
    QCoro::Task<> storePass(UnprocessedPhoto photo, QString key);
    QCoro::Task<> showSavedFeedback();
    void showReactionFeedback();
    void continueFolderSession(const QString& folder, bool recursive);
    QCoro::Task<> scanFolder(QString folder, bool recursive);
    void finishFolderSession(const QString& folder, bool recursive, QList<UnprocessedPhoto> photos, int skipped);
    void endFolderSession(bool started);
    void resetCursor();
    void rebuild();
    void recomputeView();

    AppDatabase* m_db = nullptr;
    std::unique_ptr<QuilloDecisionService> m_decisions;
    QVariantMap m_routeQuery;
    QuilloRouteArgs m_args;
    QString m_initialFolder;
    bool m_started = false;

    // The loader: what the route's arguments give before any folder scan.
    std::unique_ptr<LoaderState> m_loader;

    QuilloSessionCursor m_cursor;
    bool m_sessionLoaded = false;
    bool m_busy = false;
    bool m_restoring = false;
    bool m_savedFeedbackVisible = false;
    QString m_savedFeedbackMessage;
    bool m_reactionFeedbackVisible = false;
    QHash<QString, QuilloMoodState> m_moodStates;
    quint64 m_generation = 0;
    quint64 m_moodEdits = 0;
    bool m_periodCompletedMarked = false;
    QTimer m_savedTimer;
    QTimer m_reactionTimer;

    // Folder sessions.
    QString m_lastScannedFolder;
    bool m_recursive = true;
    int m_scanCount = 0;
    bool m_resolving = false;
    QString m_scanError;
    QString m_pendingFolder;
    QPointer<FolderScan> m_scan;
    int m_nextRequest = 0;
    int m_subfolderRequest = -1;
    int m_addMeaningRequest = -1;
    QString m_addMeaningKey;
    bool m_closeScheduled = false;

    View m_view = View::Loading;
    QString m_viewKey;
    QString m_message;
    bool m_spinner = false;
};

} // namespace velmora
