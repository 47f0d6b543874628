#pragma once

#include <QMetaObject>

class QObject;
class QQmlEngine;
class QJSEngine;

namespace velmora {

class AppDatabase;
struct AppConfig;
class Clock;
class OnboardingCompleteProvider;
class PlatformRegistry;
class Router;

// Switches given at launch that screens read (set by developer options).
struct LaunchOptions {
    int onboardingPage = 0; // the introduction opens on this page
};

// What screens and their view-models may use, provided by the composition root.
// A view-model created by QML reaches it through its engine: AppContext::of(qmlEngine(this)).
// Tests give a view-model its services directly instead.
class AppContext {
public:
    virtual ~AppContext();

    [[nodiscard]] virtual PlatformRegistry& platform() const = 0;
    // The one database; opened by the first statement.
    [[nodiscard]] virtual AppDatabase* database() const = 0;
    [[nodiscard]] virtual Router* router() const = 0;
    [[nodiscard]] virtual OnboardingCompleteProvider* onboarding() const = 0;
    [[nodiscard]] virtual const Clock& clock() const = 0;
    [[nodiscard]] virtual const LaunchOptions& launchOptions() const = 0;
    // Where the app's web pages and account service live.
    [[nodiscard]] virtual const AppConfig& config() const = 0;

    // A service that a feature shares across its screens, registered by the composition root.
    template <class T> [[nodiscard]] T* shared() const { return static_cast<T*>(sharedObject(T::staticMetaObject)); }

    // Makes this the context of the engine's QML objects; it must outlive the engine's objects.
    void attachTo(QQmlEngine* engine);
    [[nodiscard]] static AppContext* of(const QQmlEngine* engine);
    // A service handed to QML as a singleton that stays owned by the context.
    template <class T> static T* singleton(QQmlEngine* engine, T* (AppContext::*getter)() const)
    {
        AppContext* context = of(engine);
        return context ? static_cast<T*>(keepOwned((context->*getter)())) : nullptr;
    }

    // A shared service handed to QML as a singleton in the same way.
    template <class T> static T* sharedSingleton(QQmlEngine* engine)
    {
        AppContext* context = of(engine);
        return context ? static_cast<T*>(keepOwned(context->shared<T>())) : nullptr;
    }

protected:
    // The registered object of this type (or a subclass), or null.
    [[nodiscard]] virtual QObject* sharedObject(const QMetaObject& type) const = 0;

private:
    static QObject* keepOwned(QObject* object);
};

} // namespace velmora
