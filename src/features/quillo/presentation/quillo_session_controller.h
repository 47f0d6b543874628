#pragma once

#include "core/navigation/quillo_route_args.h"
#include "features/quillo/application/quillo_decision_recorder.h"
#include "features/quillo/application/quillo_feedback_timers.h"
#include "features/quillo/application/quillo_session_texts.h"
#include "features/quillo/application/quillo_subfolder_question.h"
#include "features/quillo/presentation/quillo_session_photo.h"
#include "features/quillo/presentation/quillo_session_view.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QQmlEngine;

namespace velmora {

class AppDatabase;
class QuilloDecisionStore;
class QuilloFolderSession;
class QuilloSessionLoader;

// The state behind a writing-session screen. It joins its parts: the loader
// of passed sessions, the folder-session start, the decision recorder, the
// feedback timers and the choice of view; the screen only binds to it.
//
// Requests that need a dialog go out as signals: the meaning editor is
// answered with completeAddMeaning() (one at a time), the subfolder question
// carries the question the dialog answers. Late or unknown answers are ignored.
class QuilloSessionController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The route's query parameters and its extra value (a folder path).
    Q_PROPERTY(QVariantMap routeQuery READ routeQuery WRITE setRouteQuery NOTIFY routeChanged)
    Q_PROPERTY(QString initialFolder READ initialFolder WRITE setInitialFolder NOTIFY routeChanged)
    Q_PROPERTY(velmora::QuilloRouteArgs routeArgs READ routeArgs NOTIFY routeChanged)
    Q_PROPERTY(QString mode READ modeName NOTIFY routeChanged)

    Q_PROPERTY(View view READ view NOTIFY changed)
    // Changes whenever another photo or view is shown (drives the transition);
    // its own signal, so other changes do not restart the transition.
    Q_PROPERTY(QString viewKey READ viewKey NOTIFY viewKeyChanged)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool spinner READ spinner NOTIFY changed)
    Q_PROPERTY(QString allDoneTitle READ allDoneTitle NOTIFY routeChanged)
    Q_PROPERTY(QString allDoneNotice READ allDoneNotice NOTIFY changed)

    Q_PROPERTY(velmora::QuilloSessionPhoto currentPhoto READ currentPhoto NOTIFY changed)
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
    enum class View {
        Loading = int(QuilloView::Loading),
        Error = int(QuilloView::Error),
        Scanning = int(QuilloView::Scanning),
        Closing = int(QuilloView::Closing),
        AllDone = int(QuilloView::AllDone),
        Photo = int(QuilloView::Photo),
    };
    Q_ENUM(View)
    enum class Decision {
        Undecided = int(QuilloPhotoDecision::Undecided),
        Passed = int(QuilloPhotoDecision::Passed),
        Reacted = int(QuilloPhotoDecision::Reacted),
        Written = int(QuilloPhotoDecision::Written),
    };
    Q_ENUM(Decision)

    explicit QuilloSessionController(QObject* parent = nullptr);
    ~QuilloSessionController() override;

    // Outside QML: give the database, set the route, then start().
    void setDatabase(AppDatabase* db);
    // Replaces the store the decisions go to (tests hold its calls).
    void setDecisionStore(std::shared_ptr<QuilloDecisionStore> store);
    void setFeedbackDurations(const QuilloFeedbackDurations& durations) { m_feedback.setDurations(durations); }
    void setRouteArgs(const QuilloRouteArgs& args);
    void start();

    [[nodiscard]] QVariantMap routeQuery() const { return m_routeQuery; }
    void setRouteQuery(const QVariantMap& query);
    [[nodiscard]] const QString& initialFolder() const { return m_initialFolder; }
    void setInitialFolder(const QString& folder);
    [[nodiscard]] QString modeName() const { return quilloModeName(m_args.mode); }
    [[nodiscard]] const QuilloRouteArgs& routeArgs() const { return m_args; }

    [[nodiscard]] View view() const { return View(int(m_choice.view)); }
    [[nodiscard]] const QString& viewKey() const { return m_choice.viewKey; }
    [[nodiscard]] const QString& message() const { return m_choice.message; }
    [[nodiscard]] bool spinner() const { return m_choice.spinner; }
    [[nodiscard]] QString allDoneTitle() const { return quilloAllDoneTitle(m_args.mode); }
    [[nodiscard]] QString allDoneNotice() const;

    [[nodiscard]] const QuilloSessionCursor& cursor() const { return m_decisions->cursor(); }
    [[nodiscard]] QuilloSessionPhoto currentPhoto() const;
    // The photos after the current one, in the order a decision moves through them.
    [[nodiscard]] QList<QuilloSessionPhoto> upcomingPhotos(int count) const;
    [[nodiscard]] int index() const { return cursor().index(); }
    [[nodiscard]] int count() const { return int(cursor().photos().size()); }
    [[nodiscard]] Decision currentDecision() const;
    [[nodiscard]] QString currentMoodKey() const { return m_decisions->currentMoodKey(); }
    [[nodiscard]] bool currentIsReacted() const { return m_decisions->currentIsReacted(); }
    [[nodiscard]] bool currentWrittenHasMood() const { return m_decisions->currentWrittenHasMood(); }
    [[nodiscard]] bool canAdvance() const { return m_decisions->canAdvance(); }
    [[nodiscard]] bool canRetreat() const { return m_decisions->canRetreat(); }
    [[nodiscard]] bool busy() const { return m_decisions->busy(); }
    [[nodiscard]] bool savedFeedbackVisible() const { return m_feedback.savedVisible(); }
    [[nodiscard]] const QString& savedFeedbackMessage() const { return m_feedback.savedMessage(); }
    [[nodiscard]] bool reactionFeedbackVisible() const { return m_feedback.reactionVisible(); }
    [[nodiscard]] QString reactionFeedbackLabel() const { return QString::fromUtf8(quillo_texts::kReactionFeedback); }
    [[nodiscard]] bool allDoneReturnArmed() const { return m_feedback.allDoneReturnArmed(); }

    // Decisions and moves; each does nothing when it is not allowed now.
    Q_INVOKABLE void reactToCurrent(const QString& moodKey) { m_decisions->react(moodKey); }
    Q_INVOKABLE void passCurrent() { m_decisions->pass(); }
    Q_INVOKABLE void openAddMeaning() { m_decisions->openEditor(); }
    Q_INVOKABLE void advanceCurrent() { m_decisions->advance(); }
    Q_INVOKABLE void retreatCurrent() { m_decisions->retreat(); }
    // The keys of the photo view: what they do depends on the photo's decision.
    Q_INVOKABLE void pressSpace();
    Q_INVOKABLE void pressEnter();
    // The all-done view's back button: closes at once, and only once.
    Q_INVOKABLE void returnFromAllDone();
    // ← on the all-done view: back to the session's last photo.
    Q_INVOKABLE void stepBackFromAllDone();
    // The retry of the error view: scan the last folder again, or reload.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void reloadSession();
    // Starts a folder session; firstBuild waits for the first frame and
    // marks the screen busy without announcing it.
    Q_INVOKABLE void startFolderSession(const QString& folder, bool firstBuild = false);

    // The answer of the editor addMeaningRequested() opened.
    Q_INVOKABLE void completeAddMeaning(bool saved) { m_decisions->completeEditor(saved); }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void routeChanged();
    void changed();
    void viewKeyChanged();
    // The screen should close (pop its route).
    void closeRequested();
    void addMeaningRequested(const velmora::NewPhotoData& photo, const QString& initialMood);
    void subfolderQuestionRequested(velmora::QuilloSubfolderQuestion* question);
    void notifySuccess(const QString& message);
    void notifyError(const QString& message);

private:
    void onLoaderSettled(bool valueArrived);
    void takeOverPhotos(QList<UnprocessedPhoto> photos);
    void afterMark();
    void markPeriodCompleted();
    void showSavedFeedback();
    void resetSession();
    void rebuild();

    AppDatabase* m_db = nullptr;
    QVariantMap m_routeQuery;
    QuilloRouteArgs m_args;
    QString m_initialFolder;
    bool m_started = false;
    // The engine whose decoded photos the session fills; gone from qmlEngine() by destruction.
    QPointer<QQmlEngine> m_engine;
    bool m_sessionLoaded = false;
    bool m_periodCompletedMarked = false;
    bool m_closeScheduled = false;
    bool m_lookingBack = false;

    QuilloSessionLoader* m_loader;
    QuilloFolderSession* m_folder;
    QuilloDecisionRecorder* m_decisions;
    QuilloFeedbackTimers m_feedback;
    QuilloViewChoice m_choice;
};

} // namespace velmora
