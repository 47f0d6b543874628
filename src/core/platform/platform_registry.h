/*
 * Looks up platform services by channel name without owning them. Registration fills a hash for
 * lookup and a list for order, and the typed getters read the hash. Callers must be ready for
 * null.
 */
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

namespace velmora {

// Forward declarations are enough for the getters, but a caller of get<T>() needs the full type
// for qobject_cast.
class FilePicker;
class KeychainStore;
class PersistentAccess;
class PackageInfo;
class PhotoLibraryService;
class ScreenInfo;
class ShareService;
class PreferencesStore;
class UrlOpener;
class WindowManager;

// The only way the app reaches platform services: by channel name.
// Services stay owned by whoever registered them.
class PlatformRegistry : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void registerService(const QString& channel, QObject* service);
    [[nodiscard]] QObject* service(const QString& channel) const;
    [[nodiscard]] QStringList channels() const { return m_order; }

    template <class T> [[nodiscard]] T* get(const QString& channel) const { return qobject_cast<T*>(service(channel)); }

    [[nodiscard]] FilePicker* filePicker() const;
    [[nodiscard]] KeychainStore* keychain() const;
    [[nodiscard]] PersistentAccess* persistentAccess() const;
    [[nodiscard]] PackageInfo* packageInfo() const;
    [[nodiscard]] PhotoLibraryService* photoLibrary() const;
    [[nodiscard]] ScreenInfo* screenInfo() const;
    [[nodiscard]] ShareService* share() const;
    [[nodiscard]] PreferencesStore* preferences() const;
    [[nodiscard]] UrlOpener* urlOpener() const;
    [[nodiscard]] WindowManager* windowManager() const;

private:
    // QPointer turns null when its service is deleted, so no dangling pointer is handed out.
    QHash<QString, QPointer<QObject>> m_services;
    // Kept apart because QHash has no stable order; a name stays listed after its service is
    // destroyed.
    QStringList m_order;
};

} // namespace velmora
