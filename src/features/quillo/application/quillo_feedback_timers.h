#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace velmora {

// How long each piece of session feedback stays; tests shorten them.
struct QuilloFeedbackDurations {
    int savedMs = 1400;
    int reactionMs = 600;
    int allDoneReturnMs = 5000;
    // A reaction's stamp runs 900 ms and then rests a moment before a
    // session that it completed gives way to the all-done view.
    int stampLandMs = 1200;
};

// The timed feedback of a writing session: the saved-memory card, the
// reaction pulse, and the return from the all-done view, which waits while
// the saved-memory card shows and happens at most once per all-done view.
class QuilloFeedbackTimers : public QObject {
    Q_OBJECT
public:
    explicit QuilloFeedbackTimers(QObject* parent = nullptr);

    void setDurations(const QuilloFeedbackDurations& durations);
    [[nodiscard]] const QuilloFeedbackDurations& durations() const { return m_durations; }

    [[nodiscard]] bool savedVisible() const { return m_savedVisible; }
    [[nodiscard]] const QString& savedMessage() const { return m_savedMessage; }
    [[nodiscard]] bool reactionVisible() const { return m_reactionVisible; }
    // The last reaction's stamp is still on its way to the photo.
    [[nodiscard]] bool stampLanding() const { return m_landing.isActive(); }
    [[nodiscard]] bool allDoneReturnArmed() const { return m_return.isActive(); }

    void showSaved(const QString& message);
    void hideSaved();
    void showReaction();
    // Told after every change of the session: arms the return while all done
    // shows without the saved card; disarms it once all done is gone.
    void followAllDone(bool allDoneShown);
    // Returns from all done now (its back button); false when it already did.
    bool returnFromAllDone();

signals:
    void changed();
    void allDoneReturnDue();

private:
    QuilloFeedbackDurations m_durations;
    QTimer m_saved;
    QTimer m_reaction;
    QTimer m_landing;
    QTimer m_return;
    bool m_savedVisible = false;
    QString m_savedMessage;
    bool m_reactionVisible = false;
    bool m_returned = false;
};

} // namespace velmora
