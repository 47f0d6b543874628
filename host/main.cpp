#include "app/command_line_export.h"
#include "app/velmora_main.h"
#include "core/platform/platform_registry.h"
#include "core/utils/process_memory.h"
#include "platform/register_platform_services.h"

#include <QApplication>
#include <QQuickWindow>

int main(int argc, char* argv[])
{
    velmora::configureProcessMemory();
    // The backup from a terminal or a timer: no window, no display.
    if (velmora::wantsCommandLineExport(argc, argv)) {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("velmora"));
        return velmora::runCommandLineExport(QCoreApplication::arguments());
    }
    QApplication app(argc, argv);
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
