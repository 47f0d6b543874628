#pragma once

#include "features/quillo/domain/quillo_session_cursor.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <memory>
#include <optional>

namespace velmora {

class QuilloDecisionStore;

// The decisions of one session: the cursor over its photos, the moods shown,
// and the store calls that keep them. Reactions show at once and are put back
// if the store refuses them; a pass waits for the store (busy meanwhile).
// Answers that arrive after a newer change are dropped: a restore after a new
// session, a mood read after a reaction.
class QuilloDecisionRecorder : public QObject {
    Q_OBJECT
public:
    explicit QuilloDecisionRecorder(QObject* parent = nullptr);
    ~QuilloDecisionRecorder() override;

    void setStore(std::shared_ptr<QuilloDecisionStore> store);
    [[nodiscard]] QuilloDecisionStore* store() const { return m_store.get(); }
    [[nodiscard]] std::shared_ptr<QuilloDecisionStore> sharedStore() const { return m_store; }

    [[nodiscard]] const QuilloSessionCursor& cursor() const { return m_cursor; }
    [[nodiscard]] bool busy() const { return m_busy; }
    void setBusy(bool busy) { m_busy = busy; }
    [[nodiscard]] bool restoring() const { return m_restoring; }
    [[nodiscard]] QuilloPhotoDecision currentDecision() const;
    [[nodiscard]] QString currentMoodKey() const;
    [[nodiscard]] bool currentWrittenHasMood() const;
    [[nodiscard]] bool currentIsReacted() const;
    // Moves the screen may offer: not while a pass is stored.
    [[nodiscard]] bool canAdvance() const;
    [[nodiscard]] bool canRetreat() const;

    // A new photo list; the stored decisions of its photos are read back.
    void takeOverPhotos(QList<UnprocessedPhoto> photos);
    void reset();

    void react(const QString& moodKey);
    void pass();
    // Asks for the meaning editor, one at a time; completeEditor() answers it
    // and does nothing while no editor is open.
    void openEditor();
    void completeEditor(bool saved);
    void advance();
    void retreat();

signals:
    void changed();
    // A decision was stored (or written) and the cursor moved on.
    void marked();
    void reactionShown();
    void passFailed();
    void editorRequested(const velmora::UnprocessedPhoto& photo, const QString& initialMood);
    void memoryWritten();

private:
    QCoro::Task<> restore(QList<UnprocessedPhoto> photos, quint64 generation);
    QCoro::Task<> refreshMood();
    void refreshMoodLater();
    QCoro::Task<> storeReaction(QString moodKey, UnprocessedPhoto photo, bool undo, bool restorePass,
        QuilloSessionCursor previousCursor, std::optional<QuilloMoodState> previousMood);
    QCoro::Task<> storePass(UnprocessedPhoto photo, QString key);

    std::shared_ptr<QuilloDecisionStore> m_store;
    QuilloSessionCursor m_cursor;
    QHash<QString, QuilloMoodState> m_moodStates;
    quint64 m_generation = 0;
    quint64 m_moodEdits = 0;
    bool m_busy = false;
    bool m_restoring = false;
    // The photo the open editor writes for; empty while none is open.
    std::optional<QString> m_editorKey;
};

} // namespace velmora
