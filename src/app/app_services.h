/*
 * Ties the lifetime of the app's services to one object and hands them out. Some getters implement
 * AppContext; browserLauncher(), startupMaintenance() and account() are not overrides, and those
 * three services can also be found by type through sharedObject(). The services it creates stay
 * its own, so callers must not delete the raw pointers they get.
 */
#pragma once

#include "core/config/app_config.h"
#include "core/context/app_context.h"
#include "core/utils/clock.h"

#include <QObject>
#include <memory>

namespace velmora {

class PlatformRegistry;
class OnboardingCompleteProvider;
class Router;
class BrowserLauncher;
class AppDatabase;
class StartupMaintenance;
class AddMeaningRepository;
class AddMeaningSaveNotifier;
class AddMeaningAppendNotifier;
class DetailLayoutPreference;
class PhotoRelinkService;
class AccountServices;

// The composition root: every long-lived service of the app, wired by
// constructor, and the context that screens reach them through.
class AppServices : public QObject, public AppContext {
    Q_OBJECT
public:
    AppServices(PlatformRegistry& platform, AppConfig config, QObject* parent = nullptr);
    ~AppServices() override;

    [[nodiscard]] PlatformRegistry& platform() const override { return m_platform; }
    [[nodiscard]] const AppConfig& config() const override { return m_config; }
    [[nodiscard]] OnboardingCompleteProvider* onboarding() const override { return m_onboarding; }
    [[nodiscard]] Router* router() const override { return m_router; }
    [[nodiscard]] BrowserLauncher* browserLauncher() const { return m_browserLauncher; }
    // Closed with these services.
    [[nodiscard]] AppDatabase* database() const override { return m_database; }
    [[nodiscard]] StartupMaintenance* startupMaintenance() const { return m_startupMaintenance; }
    [[nodiscard]] AccountServices* account() const { return m_account; }
    [[nodiscard]] const Clock& clock() const override { return m_clock; }
    [[nodiscard]] const LaunchOptions& launchOptions() const override { return m_launchOptions; }
    // Copies the options; launchOptions() returns a reference to that copy, so a later call
    // changes what holders of the reference see.
    void setLaunchOptions(const LaunchOptions& options) { m_launchOptions = options; }

protected:
    [[nodiscard]] QObject* sharedObject(const QMetaObject& type) const override;

private:
    // Not owned: the registry must outlive this object.
    PlatformRegistry& m_platform;
    AppConfig m_config;
    OnboardingCompleteProvider* m_onboarding;
    Router* m_router;
    BrowserLauncher* m_browserLauncher;
    AppDatabase* m_database;
    StartupMaintenance* m_startupMaintenance;
    // Owned by smart pointer because it is built without a QObject parent; the two notifiers below
    // receive it by reference.
    std::unique_ptr<AddMeaningRepository> m_addMeaningRepository;
    AddMeaningSaveNotifier* m_addMeaningSave;
    AddMeaningAppendNotifier* m_addMeaningAppend;
    DetailLayoutPreference* m_detailLayoutPreference;
    PhotoRelinkService* m_photoRelink;
    AccountServices* m_account;
    // Held by value, so the reference from clock() is valid only while this object lives.
    SystemClock m_clock;
    LaunchOptions m_launchOptions;
};

} // namespace velmora
