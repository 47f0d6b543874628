#include "app/startup_sequence.h"

#include "core/photo/folder_access_grants.h"
#include "core/platform/platform_registry.h"
#include "core/platform/screen_info.h"
#include "core/platform/window_manager.h"
#include "core/presentation/app_fonts.h"
#include "core/utils/app_error.h"

#include <QtGlobal>
#include <cstdio>

namespace velmora {

namespace {
void quietMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Nothing is presented to the user and no log is kept; developers opt in.
    static const bool verbose = qEnvironmentVariableIsSet("VELMORA_DEBUG");
    if (verbose || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}
} // namespace

void installErrorHooks()
{
    qInstallMessageHandler(quietMessageHandler);
}

StartupSequence::StartupSequence(PlatformRegistry& platform, AppConfig config)
    : m_platform(platform)
    , m_config(std::move(config))
{
}

bool StartupSequence::runEarlySteps()
{
    // Faces come from the app's own files; nothing is fetched over the network.
    AppFonts::registerAssetFonts();
    // The licence table (fontLicenses()) reads its texts lazily when shown.
    installErrorHooks();
    try {
        assertReleaseConfigSafe(m_config);
    } catch (const StateError& error) {
        m_guardMessage = error.message();
        return false;
    }
    return true;
}

QCoro::Task<> StartupSequence::restoreFolderGrants()
{
    try {
        FolderAccessGrants service(m_platform.persistentAccess(), m_platform.preferences());
        if (m_platform.persistentAccess() && m_platform.preferences())
            co_await service.restoreAll();
    } catch (...) {
        // Earlier grants may be unreadable; the app starts anyway.
    }
}

QCoro::Task<> StartupSequence::setUpWindow()
{
    WindowManager* window = m_platform.windowManager();
    if (!window)
        co_return;
    co_await window->ensureInitialized();
    co_await window->waitUntilReadyToShow();
    if (window->isFullScreen())
        window->setFullScreen(false);
    if (window->isMaximized())
        window->unmaximize();
    if (window->isMinimized())
        window->restore();
    window->setSize({kWindowWidth, kWindowHeight});
    const ScreenInfo* screen = m_platform.screenInfo();
    window->setMinimumSize({kMinWidth, kMinHeight}, screen ? screen->devicePixelRatio() : 1.0);
    window->setTitle(QStringLiteral("Velmora"));
}

QCoro::Task<> StartupSequence::runWindowSteps(std::function<void()> startUi)
{
    co_await restoreFolderGrants();
    co_await setUpWindow();
    // Building the screens takes seconds; a window mapped before them shows
    // black until its first frame. Shown after, its first frame is the page.
    if (startUi)
        startUi();
    if (WindowManager* window = m_platform.windowManager()) {
        window->show();
        window->focus();
    }
}

} // namespace velmora
