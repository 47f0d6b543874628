/*
 * Sets up the window app on this function's stack (application, top-level window, service
 * registry) and blocks in velmoraMain, whose result becomes the exit code. Destruction runs in
 * reverse, so the window is gone before the QApplication it depends on.
 */
#include "app/velmora_main.h"
#include "core/platform/platform_registry.h"
#include "gui_entry.h"
#include "platform/register_platform_services.h"

#include <QApplication>
#include <QQuickWindow>

extern "C" Q_DECL_EXPORT int velmoraRunGui(int* argc, char** argv)
{
    QApplication app(*argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
    QApplication::setDesktopFileName(QStringLiteral("velmora"));
    QApplication::setQuitOnLastWindowClosed(true);

    QQuickWindow window;
    window.setColor(QColor(0xF5, 0xED, 0xE4));

    velmora::PlatformRegistry registry;
    velmora::registerPlatformServices(registry, &window, &app);
    return velmora::velmoraMain(app, registry);
}
