/*
 * Creates the services for a Linux desktop and enters each in the registry under its channel. The
 * registry receives plain pointers while `owner`, passed as the parent, deletes the objects, so it
 * must outlive their use through the registry. AppServices takes preferences, keychain and URL
 * opener from its registry during construction, so this call has to come first.
 */
#include "platform/register_platform_services.h"

#include "core/platform/platform_channels.h"
#include "core/platform/platform_registry.h"
#include "platform/desktop_photo_library.h"
#include "platform/desktop_share_service.h"
#include "platform/desktop_url_opener.h"
#include "platform/host_package_info.h"
#include "platform/linux_persistent_access.h"
#include "platform/qt_file_picker.h"
#include "platform/qt_screen_info.h"
#include "platform/quick_window_manager.h"
#include "platform/secret_service_keychain.h"
#include "platform/settings_preferences.h"

namespace velmora {

void registerPlatformServices(PlatformRegistry& registry, QQuickWindow* mainWindow, QObject* owner)
{
    registry.registerService(channels::FilePicker, new QtFilePicker(mainWindow, QDBusConnection::sessionBus(), owner));
    // The name is part of the lookup in the keychain: under another one, entries stored earlier
    // are no longer found.
    registry.registerService(channels::Keychain, new SecretServiceKeychain(QStringLiteral("velmora"), owner));
    registry.registerService(channels::PersistentAccess, new LinuxPersistentAccess(owner));
    registry.registerService(channels::PackageInfo, new HostPackageInfo(owner));
    registry.registerService(channels::PhotoLibrary, new DesktopPhotoLibrary(owner));
    registry.registerService(channels::ScreenInfo, new QtScreenInfo(owner));
    registry.registerService(channels::Share, new DesktopShareService(owner));
    registry.registerService(channels::Preferences, new SettingsPreferences(owner));
    registry.registerService(channels::UrlOpener, new DesktopUrlOpener(owner));
    registry.registerService(channels::WindowManager, new QuickWindowManager(mainWindow, owner));
}

} // namespace velmora
