#include "app/velmora_main.h"

#include "app/app_services.h"
#include "app/app_ui.h"
#include "app/startup_sequence.h"
#include "core/platform/platform_registry.h"
#include "core/platform/window_manager.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <cstdio>

namespace velmora {

int velmoraMain(QGuiApplication& app, PlatformRegistry& platform)
{
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    const AppConfig config = AppConfig::fromBuild();
    StartupSequence startup(platform, config);
    if (!startup.runEarlySteps()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(startup.guardMessage()));
        return 1;
    }

    AppServices services(platform, config);
    AppUi ui(services);
    bool uiFailed = false;
    auto steps = startup.runWindowSteps([&] {
        WindowManager* window = platform.windowManager();
        if (!ui.start(window ? window->quickWindow() : nullptr)) {
            uiFailed = true;
            app.exit(2);
        }
    });
    if (uiFailed)
        return 2;
    const int code = app.exec();
    return uiFailed ? 2 : code;
}

} // namespace velmora
