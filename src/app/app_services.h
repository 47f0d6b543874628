#pragma once

#include "core/config/app_config.h"

#include <QObject>
#include <memory>

class QQmlEngine;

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

// The composition root: every long-lived service of the app, wired by
// constructor. QML singletons hand out the instances of the engine's root.
class AppServices : public QObject {
    Q_OBJECT
public:
    AppServices(PlatformRegistry& platform, AppConfig config, QObject* parent = nullptr);
    ~AppServices() override;

    [[nodiscard]] PlatformRegistry& platform() const { return m_platform; }
    [[nodiscard]] const AppConfig& config() const { return m_config; }
    [[nodiscard]] OnboardingCompleteProvider* onboarding() const { return m_onboarding; }
    [[nodiscard]] Router* router() const { return m_router; }
    [[nodiscard]] BrowserLauncher* browserLauncher() const { return m_browserLauncher; }
    // The one database; opened by the first statement, closed with these services.
    [[nodiscard]] AppDatabase* database() const { return m_database; }
    [[nodiscard]] StartupMaintenance* startupMaintenance() const { return m_startupMaintenance; }
    // The meaning editor's saves, shared by every editor of their kind.
    [[nodiscard]] AddMeaningSaveNotifier* addMeaningSaveNotifier() const { return m_addMeaningSave; }
    [[nodiscard]] AddMeaningAppendNotifier* addMeaningAppendNotifier() const { return m_addMeaningAppend; }

    // Makes these services the ones QML singletons of this engine return.
    void attachTo(QQmlEngine* engine);
    [[nodiscard]] static AppServices* of(const QQmlEngine* engine);
    // Hands a service to QML as a singleton that stays owned here.
    template <class T>
    static T* singleton(QQmlEngine* engine, T* (AppServices::*getter)() const);

private:
    PlatformRegistry& m_platform;
    AppConfig m_config;
    OnboardingCompleteProvider* m_onboarding;
    Router* m_router;
    BrowserLauncher* m_browserLauncher;
    AppDatabase* m_database;
    StartupMaintenance* m_startupMaintenance;
    std::unique_ptr<AddMeaningRepository> m_addMeaningRepository;
    AddMeaningSaveNotifier* m_addMeaningSave;
    AddMeaningAppendNotifier* m_addMeaningAppend;
};

} // namespace velmora
