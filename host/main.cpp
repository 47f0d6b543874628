#include "command_line_export.h"
#include "core/utils/process_memory.h"
#include "gui_entry.h"

#include <QCoreApplication>
#include <cstdio>
#include <dlfcn.h>

int main(int argc, char* argv[])
{
    velmora::configureProcessMemory();
    // The backup from a terminal or a timer: no window, no display, and none
    // of the GUI libraries loaded.
    if (velmora::wantsCommandLineExport(argc, argv)) {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("velmora"));
        return velmora::runCommandLineExport(QCoreApplication::arguments());
    }
    // Found through this program's run path, beside the other libraries.
    void* gui = dlopen(VELMORA_GUI_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    if (gui == nullptr) {
        std::fprintf(stderr, "velmora: cannot load the app: %s\n", dlerror());
        return 1;
    }
    auto* run = reinterpret_cast<decltype(&velmoraRunGui)>(dlsym(gui, VELMORA_GUI_ENTRY));
    if (run == nullptr) {
        std::fprintf(stderr, "velmora: cannot load the app: %s\n", dlerror());
        return 1;
    }
    return run(&argc, argv);
}
