/*
 * Runs the app from the first set-up step to the exit code. velmoraMain() passes the early checks,
 * builds the services, starts store maintenance and then the window steps, whose callback loads
 * the user interface and applies the developer switches. The helpers above it carry out those
 * switches: a simulated click, a screenshot and a first-frame measurement. The services are
 * declared before the user interface that refers to them, so they are destroyed after it.
 */
#include "app/velmora_main.h"

#include "app/app_services.h"
#include "app/app_ui.h"
#include "app/dev_options.h"
#include "app/startup_sequence.h"
#include "core/account/account_services.h"
#include "core/io/private_files.h"
#include "core/maintenance/startup_maintenance.h"
#include "core/navigation/router.h"
#include "core/platform/platform_registry.h"
#include "core/platform/window_manager.h"
#include "core/utils/fire_and_forget.h"
#include "core/utils/local_time_zone.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace velmora {

namespace {
// Depth-first search over the visual children, testing an item before its descendants; the first
// match wins. A hidden item ends the search of its whole branch, so a name inside a closed panel
// is not found.
QQuickItem* findVisibleItem(QQuickItem* item, const QString& name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    const auto children = item->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findVisibleItem(child, name))
            return found;
    }
    return nullptr;
}

void clickItem(QQuickWindow* window, const QString& name)
{
    QQuickItem* item = findVisibleItem(window->contentItem(), name);
    if (!item) {
        std::fprintf(stderr, "no visible item %s to click\n", qUtf8Printable(name));
        return;
    }
    // The centre in the item's own coordinates, so an item of 100 by 40 is hit at (50, 20) before
    // mapping to the scene.
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPointF global = window->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    // The last button argument is the state after the event: a release leaves no button held,
    // unlike the press above.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

// The start-up bench times whole processes up to the first frame; the gap
// between showing the window and that frame is how long it would sit blank.
void exitAtFirstFrame(QQuickWindow* window)
{
    // Shared by both handlers, which outlive this function. A new timer is invalid until started,
    // and the first handler uses that to time only the first showing.
    auto shown = std::make_shared<QElapsedTimer>();
    QObject::connect(window, &QWindow::visibleChanged, window, [shown](bool visible) {
        if (visible && !shown->isValid())
            shown->start();
    });
    // Emitted on the render thread; nothing after this frame is measured.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [shown] {
            // Prints -1 when a frame arrives without the window having been reported visible.
            std::printf("shown to first frame %lld ms\n", shown->isValid() ? shown->elapsed() : -1LL);
            // _Exit() does not promise to flush stdio buffers, so the line is pushed out first. It
            // also skips destructors and exit handlers, which keeps shutdown out of the measured
            // process time.
            std::fflush(stdout);
            std::_Exit(0);
        },
        Qt::DirectConnection);
}

// Runs after the user interface has loaded and before the window is shown, so the first-frame
// handlers are connected in time and the size given here replaces the one from the window steps.
void applyDevOptions(const DevOptions& options, AppServices& services, QQuickWindow* window)
{
    if (window && options.firstFrameExit)
        exitAtFirstFrame(window);
    if (window && options.size.isValid())
        window->resize(options.size);
    // Has to precede go(), since the requested route may itself be a developer route such as
    // /gallery.
    services.router()->setDeveloperRoutes(options.developerRoutes);
    if (!options.route.isEmpty())
        services.router()->go(options.route, options.extra.isEmpty() ? QVariant() : QVariant(options.extra));
    if (!options.clickObjectName.isEmpty() && window) {
        // With the default delay of 1500 the click comes at 750 ms, which leaves the other half
        // for a panel to open before the screenshot. The window is the timer's context, so
        // destroying it cancels the call.
        QTimer::singleShot(
            options.delayMs / 2, window, [window, name = options.clickObjectName] { clickItem(window, name); });
    }
    if (!options.screenshotPath.isEmpty() && window) {
        QTimer::singleShot(options.delayMs, window, [window, path = options.screenshotPath] {
            const bool saved = window->grabWindow().save(path);
            std::fprintf(stderr, saved ? "saved %s\n" : "could not save %s\n", qUtf8Printable(path));
            // Exit code 3 tells a calling script that the picture was not written.
            QCoreApplication::exit(saved ? 0 : 3);
        });
    }
}
} // namespace

// Answers 1 when the configuration guard refuses the start and 2 when the user interface fails to
// load; otherwise the event loop's own code.
int velmoraMain(QGuiApplication& app, PlatformRegistry& platform)
{
    pinLocalTimeZone();
    // The style has to be chosen before any QML that imports Qt Quick Controls is loaded.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    const AppConfig config = AppConfig::fromBuild();
    StartupSequence startup(platform, config);
    if (!startup.runEarlySteps()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(startup.guardMessage()));
        return 1;
    }

    const DevOptions devOptions = DevOptions::parse(QCoreApplication::arguments());
    // Before the store opens: also what an older version left readable by all.
    tightenAppPlaces(defaultPrivatePlaces());
    AppServices services(platform, config);
    services.setLaunchOptions(LaunchOptions{devOptions.onboardingPage});
    StartupMaintenance* maintenance = services.startupMaintenance();
    // The same explanation the window shows, for a start from a terminal or a log.
    QObject::connect(maintenance, &StartupMaintenance::finishedChanged, maintenance, [maintenance, &services] {
        // A store that cannot be used is never written, not even to finish a deletion's clean-up.
        AccountServices* account = services.account();
        fireAndForget(
            "account start", [account, writable = !maintenance->storeUnusable()] { return account->start(writable); });
        if (maintenance->storeUnusable()) {
            std::fprintf(stderr, "velmora: %s\n%s\n(%s)\n", qUtf8Printable(maintenance->problemTitle()),
                qUtf8Printable(maintenance->problemText()), qUtf8Printable(maintenance->error()));
        }
    });
    maintenance->start();
    AppUi ui(services);
    bool uiFailed = false;
    // The callback captures locals by reference, which holds because this function stays in
    // app.exec() while the steps go on.
    auto steps = startup.runWindowSteps([&] {
        WindowManager* window = platform.windowManager();
        QQuickWindow* quickWindow = window ? window->quickWindow() : nullptr;
        if (!ui.start(quickWindow)) {
            uiFailed = true;
            app.exit(2);
            return;
        }
        applyDevOptions(devOptions, services, quickWindow);
    });
    // The steps may run through without suspending, and exit() has no effect before the event loop
    // runs. The flag catches that case here; the check after exec() covers a failure inside the
    // loop.
    if (uiFailed)
        return 2;
    const int code = app.exec();
    return uiFailed ? 2 : code;
}

} // namespace velmora
