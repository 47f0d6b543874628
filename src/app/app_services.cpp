/*
 * Builds the application's long-lived services and passes them to one another: preferences feed
 * the onboarding state, which feeds the router, and one database serves maintenance, the
 * add-meaning repository, photo relinking and the account's sync reset. Most of them are QObject
 * children of this object. Some can then be looked up by their meta-type.
 */
#include "app/app_services.h"

#include "app/router/route_table.h"
#include "core/account/account_services.h"
#include "core/config/detail_layout_preference.h"
#include "core/database/app_database.h"
#include "core/database/daos/memory_dao.h"
#include "core/maintenance/startup_maintenance.h"
#include "core/navigation/onboarding_complete_provider.h"
#include "core/navigation/router.h"
#include "core/platform/browser_launcher.h"
#include "core/platform/platform_registry.h"
#include "core/relink/photo_relink_service.h"
#include "features/add_meaning/application/add_meaning_save_notifiers.h"
#include "features/add_meaning/data/add_meaning_repository.h"

#include <QFileInfo>

namespace velmora {

// C++ initialises members in the order the class declares them, not the order written here, so
// m_config, m_onboarding, m_database and m_addMeaningRepository must be declared before the
// members built from them. m_account reads m_config because config has already been moved from.
AppServices::AppServices(PlatformRegistry& platform, AppConfig config, QObject* parent)
    : QObject(parent)
    , m_platform(platform)
    , m_config(std::move(config))
    , m_onboarding(new OnboardingCompleteProvider(platform.preferences(), this))
    , m_router(new Router(appRoutes(), m_onboarding, this))
    , m_browserLauncher(new BrowserLauncher(platform.urlOpener(), this))
    , m_database(new AppDatabase(this))
    , m_startupMaintenance(new StartupMaintenance(*m_database, QFileInfo(m_database->filePath()).absolutePath(), this))
    , m_addMeaningRepository(std::make_unique<AddMeaningRepositoryImpl>(*m_database))
    , m_addMeaningSave(new AddMeaningSaveNotifier(*m_addMeaningRepository, this))
    , m_addMeaningAppend(new AddMeaningAppendNotifier(*m_addMeaningRepository, this))
    , m_detailLayoutPreference(new DetailLayoutPreference(platform.preferences(), this))
    , m_photoRelink(new PhotoRelinkService(*m_database, {}, this))
    , m_account(new AccountServices(
          {m_config.apiBaseUrl, platform.keychain(), platform.preferences(),
              [database = m_database]() -> QCoro::Task<> { co_await MemoryDao(*database).resetAllSyncRecords(); }},
          this))
{
    m_onboarding->refresh();
}

AppServices::~AppServices() = default;

QObject* AppServices::sharedObject(const QMetaObject& type) const
{
    // The first match wins: asking for QObject itself gives m_addMeaningSave. A service left out
    // of this list, such as the router, answers null even though it exists.
    for (QObject* service : {static_cast<QObject*>(m_addMeaningSave), static_cast<QObject*>(m_addMeaningAppend),
             static_cast<QObject*>(m_detailLayoutPreference), static_cast<QObject*>(m_startupMaintenance),
             static_cast<QObject*>(m_browserLauncher), static_cast<QObject*>(m_photoRelink),
             static_cast<QObject*>(m_account)}) {
        if (service->metaObject()->inherits(&type))
            return service;
    }
    return nullptr;
}

} // namespace velmora
