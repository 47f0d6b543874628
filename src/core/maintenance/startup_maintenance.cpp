/*
 * Opens the store in a coroutine and turns the outcome into state that QML can read. start()
 * ignores calls once a run has begun; run() notes whether an upgrade lies ahead, awaits the
 * opening, then either prepares the problem texts or sweeps export leftovers. The finished signal
 * goes out last, when the error and the texts are already in place.
 */
#include "core/maintenance/startup_maintenance.h"

#include "core/context/app_context.h"
#include "core/database/app_database.h"
#include "core/database/schema.h"
#include "core/database/store_file.h"
#include "core/io/export_scratch.h"
#include "core/maintenance/store_problem.h"

#include <QPointer>

namespace velmora {

StartupMaintenance* StartupMaintenance::create(QQmlEngine* engine, QJSEngine*)
{
    return AppContext::sharedSingleton<StartupMaintenance>(engine);
}

StartupMaintenance::StartupMaintenance(AppDatabase& db, QString supportDirectory, QObject* parent)
    : QObject(parent)
    , m_db(db)
    , m_supportDirectory(std::move(supportDirectory))
{
}

void StartupMaintenance::start()
{
    if (m_started)
        return;
    (void)run();
}

QCoro::Task<> StartupMaintenance::run()
{
    m_started = true;
    QPointer<StartupMaintenance> self(this);
    // Read before open(), because opening is what upgrades the file; afterwards the old version
    // number would be gone.
    const std::optional<int> stored = storedSchemaVersion(m_db.filePath());
    if (stored && *stored > 0 && *stored < db::kSchemaVersion) {
        m_upgrading = true;
        emit upgradingChanged();
    }
    std::exception_ptr failure;
    std::optional<StoreRefusal::Reason> refusal;
    try {
        auto opening = m_db.open();
        co_await opening;
    } catch (const StoreRefusal& error) {
        failure = std::current_exception();
        refusal = error.reason();
        if (self)
            m_error = error.message();
    } catch (const std::exception& error) {
        failure = std::current_exception();
        if (self)
            m_error = QString::fromUtf8(error.what());
    }
    // This object may have been destroyed during the await, so members are touched only once
    // `self` has been checked.
    if (!self)
        co_return;
    if (failure) {
        // Must come before m_upgrading is cleared below, since the flag chooses the wording.
        const StoreProblemText text = storeProblemText(refusal, m_db.filePath(), m_error, m_upgrading);
        m_problemTitle = text.title;
        m_problemText = text.body;
    } else {
        try {
            sweepExportScratch(m_supportDirectory);
        } catch (...) {
            // Leftover files only cost space; start-up goes on.
        }
    }
    m_finished = true;
    if (m_upgrading) {
        m_upgrading = false;
        emit upgradingChanged();
    }
    emit finishedChanged();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace velmora
