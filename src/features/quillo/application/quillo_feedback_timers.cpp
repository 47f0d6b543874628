/*
 * Runs four single-shot timers behind a writing session's feedback and reports their expiry
 * through signals. The saved card and the reaction keep a visible flag that the timeout clears,
 * while the stamp's landing is read straight from its timer. followAllDone() has to be called
 * after each change, since it alone starts the return countdown.
 */
#include "features/quillo/application/quillo_feedback_timers.h"

#include "features/quillo/application/quillo_session_texts.h"

namespace velmora {

QuilloFeedbackTimers::QuilloFeedbackTimers(QObject* parent)
    : QObject(parent)
    , m_savedMessage(QString::fromUtf8(quillo_texts::kSavedFeedbackDefault))
{
    for (QTimer* timer : {&m_saved, &m_reaction, &m_landing, &m_return})
        timer->setSingleShot(true);
    setDurations({});
    connect(&m_saved, &QTimer::timeout, this, [this] {
        m_savedVisible = false;
        emit changed();
    });
    connect(&m_reaction, &QTimer::timeout, this, [this] {
        m_reactionVisible = false;
        emit changed();
    });
    // There is no flag to clear: the timer is already inactive at its timeout, so listeners only
    // need to read stampLanding() again.
    connect(&m_landing, &QTimer::timeout, this, &QuilloFeedbackTimers::changed);
    connect(&m_return, &QTimer::timeout, this, [this] {
        // Set before the signal, so a followAllDone() call made in answer does not start the
        // countdown again.
        m_returned = true;
        emit allDoneReturnDue();
    });
}

void QuilloFeedbackTimers::setDurations(const QuilloFeedbackDurations& durations)
{
    m_durations = durations;
    m_saved.setInterval(durations.savedMs);
    m_reaction.setInterval(durations.reactionMs);
    m_landing.setInterval(durations.stampLandMs);
    m_return.setInterval(durations.allDoneReturnMs);
}

void QuilloFeedbackTimers::showSaved(const QString& message)
{
    m_saved.stop();
    m_savedMessage = message;
    m_savedVisible = true;
    m_saved.start();
    emit changed();
}

void QuilloFeedbackTimers::hideSaved()
{
    m_saved.stop();
    m_savedVisible = false;
}

void QuilloFeedbackTimers::showReaction()
{
    m_reaction.stop();
    m_reactionVisible = true;
    m_reaction.start();
    m_landing.start();
    emit changed();
}

void QuilloFeedbackTimers::followAllDone(bool allDoneShown)
{
    if (!allDoneShown) {
        m_return.stop();
        m_returned = false;
        return;
    }
    // A running countdown is left alone; restarting it at each change could put the return off
    // without end.
    if (!m_returned && !m_savedVisible && !m_return.isActive())
        m_return.start();
}

bool QuilloFeedbackTimers::returnFromAllDone()
{
    if (m_returned)
        return false;
    m_returned = true;
    m_return.stop();
    return true;
}

} // namespace velmora
