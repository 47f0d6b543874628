#pragma once

class QGuiApplication;

namespace velmora {

class PlatformRegistry;

// The app library's entry point: runs the start-up sequence and the event
// loop. Answers the process exit code; non-zero when start-up was refused.
int velmoraMain(QGuiApplication& app, PlatformRegistry& platform);

} // namespace velmora
