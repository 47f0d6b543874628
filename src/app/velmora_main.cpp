#include "app/velmora_main.h"

#include "app/app_services.h"
#include "app/app_ui.h"
#include "app/dev_options.h"
#include "app/router/router.h"
#include "app/startup_sequence.h"
#include "core/maintenance/startup_maintenance.h"
#include "core/platform/platform_registry.h"
#include "core/platform/window_manager.h"
#include "core/utils/local_time_zone.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

namespace velmora {

namespace {
void applyDevOptions(const DevOptions& options, AppServices& services, QQuickWindow* window)
{
    if (window && options.size.isValid())
        window->resize(options.size);
    if (!options.route.isEmpty())
        services.router()->go(options.route, options.extra.isEmpty() ? QVariant() : QVariant(options.extra));
    if (!options.screenshotPath.isEmpty() && window) {
        QTimer::singleShot(options.delayMs, window, [window, path = options.screenshotPath] {
            const bool saved = window->grabWindow().save(path);
            std::fprintf(stderr, saved ? "saved %s\n" : "could not save %s\n", qUtf8Printable(path));
            QCoreApplication::exit(saved ? 0 : 3);
        });
    }
}
} // namespace

int velmoraMain(QGuiApplication& app, PlatformRegistry& platform)
{
    pinLocalTimeZone();
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    const AppConfig config = AppConfig::fromBuild();
    StartupSequence startup(platform, config);
    if (!startup.runEarlySteps()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(startup.guardMessage()));
        return 1;
    }

    AppServices services(platform, config);
    services.startupMaintenance()->start();
    AppUi ui(services);
    bool uiFailed = false;
    auto steps = startup.runWindowSteps([&] {
        WindowManager* window = platform.windowManager();
        QQuickWindow* quickWindow = window ? window->quickWindow() : nullptr;
        if (!ui.start(quickWindow)) {
            uiFailed = true;
            app.exit(2);
            return;
        }
        applyDevOptions(DevOptions::parse(QCoreApplication::arguments()), services, quickWindow);
    });
    if (uiFailed)
        return 2;
    const int code = app.exec();
    return uiFailed ? 2 : code;
}

} // namespace velmora
