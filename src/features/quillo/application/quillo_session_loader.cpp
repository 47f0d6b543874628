/*
 * Produces the state a writing session opens with and announces it through settled(). load()
 * numbers each request and run() works on it in a coroutine; a stale answer ends without a signal.
 * Passed sessions for a given month are read from the database, while others start from a default
 * state.
 */
#include "features/quillo/application/quillo_session_loader.h"

#include "core/utils/app_error.h"
#include "core/utils/fire_and_forget.h"
#include "features/quillo/data/passed_session_loader.h"

#include <QCoroTimer>
#include <QPointer>
#include <QTimer>

namespace velmora {

QuilloSessionLoader::QuilloSessionLoader(QObject* parent)
    : QObject(parent)
{
}

void QuilloSessionLoader::load(const QuilloRouteArgs& args)
{
    const quint64 generation = ++m_generation;
    // A reload keeps the earlier status, so a value already loaded stays in use while the new one
    // is read.
    if (!m_hasValue)
        m_status = Status::Loading;
    // Runs on; a newer load makes its answer stale.
    fireAndForget("session load", [this, args, generation] { return run(args, generation); });
}

QCoro::Task<> QuilloSessionLoader::run(QuilloRouteArgs args, quint64 generation)
{
    QPointer<QuilloSessionLoader> self(this);
    QuilloSessionState state;
    bool failed = false;
    if (args.mode == QuilloMode::Passed && args.year && args.month) {
        try {
            if (!m_db)
                throw StateError(QStringLiteral("no database"));
            state = co_await loadDesktopPassedSession(args, *m_db);
        } catch (...) {
            failed = true;
        }
    } else {
        // Nothing is read here; the zero timer still makes settled() arrive after load() has
        // returned.
        QTimer turn;
        turn.setSingleShot(true);
        turn.start(0);
        // Awaited as a timer, not as its signal: the signal's private tag
        // would be bound from a null pointer.
        co_await turn;
    }
    if (!self || generation != m_generation)
        co_return;
    if (failed) {
        // A failed reload keeps the earlier value and its Ready status; settled(false) is the only
        // sign of it.
        if (!m_hasValue)
            m_status = Status::Failed;
        emit settled(false);
        co_return;
    }
    m_status = Status::Ready;
    m_hasValue = true;
    m_value = state;
    emit settled(true);
}

} // namespace velmora
