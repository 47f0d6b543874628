#include "command_line_export.h"
#include "core/utils/process_memory.h"
#include "gui_entry.h"

#include <QCoreApplication>
#include <cstdio>
#include <dlfcn.h>
#include <string>

namespace {

// Beside the store library this program was linked with, as the run path
// found it, in the build and in an install alike. dlopen's own search would
// use its caller's run path, and an interposed dlopen (a sanitizer's) is a
// caller without one.
std::string guiLibraryPath()
{
    Dl_info store{};
    if (dladdr(reinterpret_cast<void*>(&velmora::configureProcessMemory), &store) != 0 && store.dli_fname) {
        const std::string path(store.dli_fname);
        const auto slash = path.rfind('/');
        if (slash != std::string::npos)
            return path.substr(0, slash + 1) + VELMORA_GUI_LIBRARY;
    }
    return VELMORA_GUI_LIBRARY;
}

} // namespace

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
    void* gui = dlopen(guiLibraryPath().c_str(), RTLD_NOW | RTLD_GLOBAL);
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
