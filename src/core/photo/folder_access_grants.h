#pragma once

#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

namespace velmora {

class PersistentAccess;
class PreferencesStore;

// Picked path -> grant data, in insertion order.
using GrantMap = QList<QPair<QString, QString>>;
using GrantResolver = std::function<QCoro::Task<bool>(QString path, QString grant)>;

// The preference the grants are stored under. The name is historical; stored
// preference files carry it, so it stays.
inline constexpr char kFolderAccessGrantsKey[] = "macos_security_scoped_bookmarks";

// Anything but a JSON object reads as an empty map; other member types become text.
[[nodiscard]] GrantMap decodeGrantMap(const QString& text);
[[nodiscard]] QString encodeGrantMap(const GrantMap& map);
// A copy with the member for path set; an existing member keeps its place.
[[nodiscard]] GrantMap upsertGrant(GrantMap map, const QString& path, const QString& grant);
// The members whose resolver completed with true, in order; a throwing resolver counts as false.
[[nodiscard]] QCoro::Task<GrantMap> reconcileGrants(GrantMap map, GrantResolver resolver);

// Keeps folders and files the user picked readable across restarts: one grant
// per picked path, kept in the preferences and restored at start-up.
// Holds no state between calls; create one wherever needed.
class FolderAccessGrants {
public:
    FolderAccessGrants(PersistentAccess* access, PreferencesStore* preferences);

    // Never throws: a failure only means the grant may not survive a restart.
    [[nodiscard]] QCoro::Task<> persistAccess(QString path);
    // Resolves every stored grant and starts access; drops the stale ones once.
    [[nodiscard]] QCoro::Task<> restoreAll();

private:
    [[nodiscard]] QCoro::Task<bool> resolveAndStart(QString path, QString grant);
    [[nodiscard]] QCoro::Task<GrantMap> readMap();

    PersistentAccess* m_access;
    PreferencesStore* m_preferences;
};

} // namespace velmora
