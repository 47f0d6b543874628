#pragma once

class QQuickWindow;
class QObject;

namespace velmora {

class PlatformRegistry;

// Creates the Linux services (children of owner) and registers them in order.
void registerPlatformServices(PlatformRegistry& registry, QQuickWindow* mainWindow, QObject* owner);

} // namespace velmora
