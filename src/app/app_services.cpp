#include "app/app_services.h"

#include "app/router/onboarding_complete_provider.h"
#include "app/router/router.h"
#include "core/database/app_database.h"
#include "core/maintenance/startup_maintenance.h"
#include "core/platform/browser_launcher.h"
#include "core/platform/platform_registry.h"
#include "features/add_meaning/data/add_meaning_repository.h"
#include "features/add_meaning/presentation/add_meaning_save_notifiers.h"

#include <QFileInfo>
#include <QQmlEngine>

namespace velmora {

namespace {
constexpr char kEngineProperty[] = "_velmoraServices";
}

AppServices::AppServices(PlatformRegistry& platform, AppConfig config, QObject* parent)
    : QObject(parent)
    , m_platform(platform)
    , m_config(std::move(config))
    , m_onboarding(new OnboardingCompleteProvider(platform.preferences(), this))
    , m_router(new Router(m_onboarding, this))
    , m_browserLauncher(new BrowserLauncher(platform.urlOpener(), this))
    , m_database(new AppDatabase(this))
    , m_startupMaintenance(new StartupMaintenance(*m_database, QFileInfo(m_database->filePath()).absolutePath(), this))
    , m_addMeaningRepository(std::make_unique<AddMeaningRepositoryImpl>(*m_database))
    , m_addMeaningSave(new AddMeaningSaveNotifier(*m_addMeaningRepository, this))
    , m_addMeaningAppend(new AddMeaningAppendNotifier(*m_addMeaningRepository, this))
{
    m_onboarding->refresh();
}

AppServices::~AppServices() = default;

void AppServices::attachTo(QQmlEngine* engine)
{
    engine->setProperty(kEngineProperty, QVariant::fromValue(static_cast<QObject*>(this)));
}

AppServices* AppServices::of(const QQmlEngine* engine)
{
    return engine ? qobject_cast<AppServices*>(engine->property(kEngineProperty).value<QObject*>()) : nullptr;
}

template <class T>
T* AppServices::singleton(QQmlEngine* engine, T* (AppServices::*getter)() const)
{
    AppServices* services = of(engine);
    if (!services)
        return nullptr;
    T* instance = (services->*getter)();
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

template Router* AppServices::singleton(QQmlEngine*, Router* (AppServices::*)() const);
template OnboardingCompleteProvider* AppServices::singleton(QQmlEngine*,
                                                            OnboardingCompleteProvider* (AppServices::*)() const);

} // namespace velmora
