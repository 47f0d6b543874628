#pragma once

// The window app lives in a library of its own that the `velmora` program
// loads only when no command-line job was asked for, so a backup from cron
// never maps the GUI libraries.
#define VELMORA_GUI_LIBRARY "libVelmoraGui.so"
#define VELMORA_GUI_ENTRY "velmoraRunGui"

// Runs the app; argc must outlive the call (QApplication keeps a reference).
extern "C" int velmoraRunGui(int* argc, char** argv);
