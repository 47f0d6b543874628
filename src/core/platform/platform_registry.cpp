/*
 * Keeps one service for each channel name and hands it out by type. The named getters pair a
 * channel constant with its interface and go through get(), which casts what service() finds. A
 * null answer therefore means that the channel is unknown, its service is gone or it has another
 * type.
 */
#include "core/platform/platform_registry.h"

#include "core/platform/file_picker.h"
#include "core/platform/keychain_store.h"
#include "core/platform/package_info.h"
#include "core/platform/persistent_access.h"
#include "core/platform/photo_library_service.h"
#include "core/platform/platform_channels.h"
#include "core/platform/preferences_store.h"
#include "core/platform/screen_info.h"
#include "core/platform/share_service.h"
#include "core/platform/url_opener.h"
#include "core/platform/window_manager.h"

namespace velmora {

void PlatformRegistry::registerService(const QString& channel, QObject* service)
{
    // Registering a channel again replaces its service but keeps its first place: A, B, A lists as
    // A, B.
    if (!m_services.contains(channel))
        m_order.append(channel);
    m_services.insert(channel, service);
}

QObject* PlatformRegistry::service(const QString& channel) const
{
    // An unknown channel yields a default QPointer, which is null just like that of a destroyed
    // service.
    return m_services.value(channel).data();
}

FilePicker* PlatformRegistry::filePicker() const
{
    // Before :: only namespaces and types are looked up, so the channels() method does not hide
    // the constants here.
    return get<FilePicker>(channels::FilePicker);
}
KeychainStore* PlatformRegistry::keychain() const
{
    return get<KeychainStore>(channels::Keychain);
}
PersistentAccess* PlatformRegistry::persistentAccess() const
{
    return get<PersistentAccess>(channels::PersistentAccess);
}
PackageInfo* PlatformRegistry::packageInfo() const
{
    return get<PackageInfo>(channels::PackageInfo);
}
PhotoLibraryService* PlatformRegistry::photoLibrary() const
{
    return get<PhotoLibraryService>(channels::PhotoLibrary);
}
ScreenInfo* PlatformRegistry::screenInfo() const
{
    return get<ScreenInfo>(channels::ScreenInfo);
}
ShareService* PlatformRegistry::share() const
{
    return get<ShareService>(channels::Share);
}
PreferencesStore* PlatformRegistry::preferences() const
{
    return get<PreferencesStore>(channels::Preferences);
}
UrlOpener* PlatformRegistry::urlOpener() const
{
    return get<UrlOpener>(channels::UrlOpener);
}
WindowManager* PlatformRegistry::windowManager() const
{
    return get<WindowManager>(channels::WindowManager);
}

} // namespace velmora
