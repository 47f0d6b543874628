#include "core/maintenance/startup_maintenance.h"

#include "core/database/app_database.h"
#include "core/io/export_scratch.h"

#include <QPointer>

namespace velmora {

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
    std::exception_ptr failure;
    try {
        auto opening = m_db.open();
        co_await opening;
    } catch (const std::exception& error) {
        failure = std::current_exception();
        if (self)
            m_error = QString::fromUtf8(error.what());
    }
    if (!self)
        co_return;
    if (!failure) {
        try {
            sweepExportScratch(m_supportDirectory);
        } catch (...) {
            // Leftover files only cost space; start-up goes on.
        }
    }
    m_finished = true;
    emit finishedChanged();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace velmora
