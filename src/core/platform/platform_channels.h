#pragma once

// Channel names under which the host registers its platform services.
// The order of this list is the order of registration.
namespace velmora::channels {
inline constexpr char FilePicker[] = "velmora/file_picker";
inline constexpr char Keychain[] = "velmora/keychain";
inline constexpr char PersistentAccess[] = "velmora/persistent_access";
inline constexpr char PackageInfo[] = "velmora/package_info";
inline constexpr char PhotoLibrary[] = "velmora/photo_library";
inline constexpr char ScreenInfo[] = "velmora/screen_info";
inline constexpr char Share[] = "velmora/share";
inline constexpr char Preferences[] = "velmora/preferences";
inline constexpr char UrlOpener[] = "velmora/url_opener";
inline constexpr char WindowManager[] = "velmora/window_manager";

inline constexpr const char* kAll[] = {FilePicker, Keychain, PersistentAccess, PackageInfo, PhotoLibrary, ScreenInfo,
    Share, Preferences, UrlOpener, WindowManager};
} // namespace velmora::channels
