/*
 * Remembers access to chosen folders across runs. Grants are kept as one JSON object in the
 * preferences, from path to grant text. persistAccess creates a grant and adds it to that object;
 * restoreAll reads the object back, starts access for each grant in turn and drops those that
 * fail. The coroutines use this object and its two services after suspending, so all must outlive
 * them.
 */
#include "core/photo/folder_access_grants.h"

#include "core/platform/persistent_access.h"
#include "core/platform/preferences_store.h"

#include <QFileInfo>
#include <nlohmann/json.hpp>

namespace velmora {

using ordered_json = nlohmann::ordered_json;

namespace {
// A value that is not a string keeps its JSON text, so the number 5 becomes "5".
QString jsonToText(const ordered_json& value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}
} // namespace

GrantMap decodeGrantMap(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    // With exceptions off, broken text gives a discarded value, which is no object and so leads to
    // an empty map like other unusable input.
    const ordered_json doc = ordered_json::parse(text.toStdString(), nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object())
        return {};
    GrantMap map;
    for (const auto& [name, value] : doc.items())
        map.append({QString::fromStdString(name), jsonToText(value)});
    return map;
}

// The ordered JSON type keeps the members in the map's order. If a path occurs twice, the later
// grant takes the earlier one's place.
QString encodeGrantMap(const GrantMap& map)
{
    ordered_json doc = ordered_json::object();
    for (const auto& [path, grant] : map)
        doc[path.toStdString()] = grant.toStdString();
    return QString::fromStdString(doc.dump());
}

// A known path keeps its position and gets the new grant; a new one goes to the end.
GrantMap upsertGrant(GrantMap map, const QString& path, const QString& grant)
{
    for (auto& member : map) {
        if (member.first == path) {
            member.second = grant;
            return map;
        }
    }
    map.append({path, grant});
    return map;
}

// Asks for one grant at a time and keeps the survivors in their order. An exception counts as a
// refusal, so one bad grant does not stop the rest.
QCoro::Task<GrantMap> reconcileGrants(GrantMap map, GrantResolver resolver)
{
    GrantMap surviving;
    for (const auto& [path, grant] : map) {
        bool ok = false;
        try {
            ok = co_await resolver(path, grant);
        } catch (...) {
            ok = false;
        }
        if (ok)
            surviving.append({path, grant});
    }
    co_return surviving;
}

FolderAccessGrants::FolderAccessGrants(PersistentAccess* access, PreferencesStore* preferences)
    : m_access(access)
    , m_preferences(preferences)
{
}

QCoro::Task<GrantMap> FolderAccessGrants::readMap()
{
    const QVariant stored = co_await m_preferences->value(QString::fromLatin1(kFolderAccessGrantsKey));
    co_return decodeGrantMap(stored.toString());
}

QCoro::Task<> FolderAccessGrants::persistAccess(QString path)
{
    try {
        // The grant is made for the absolute path, but stored under the path as it was given.
        const QString absolute = QFileInfo(path).absoluteFilePath();
        const QString grant = co_await m_access->createGrant(absolute);
        // Reached only once the grant exists, so a failed request leaves the stored map as it was.
        const GrantMap map = upsertGrant(co_await readMap(), path, grant);
        co_await m_preferences->setValue(QString::fromLatin1(kFolderAccessGrantsKey), encodeGrantMap(map));
    } catch (...) {
        // The picker already granted access for this run.
    }
}

// Access starts at the location the grant resolves to, which need not be the stored path. An
// exception from either call reaches reconcileGrants, which then drops the entry.
QCoro::Task<bool> FolderAccessGrants::resolveAndStart(QString, QString grant)
{
    const QString resolved = co_await m_access->resolveGrant(grant);
    co_return co_await m_access->startAccessing(QFileInfo(resolved).absoluteFilePath());
}

QCoro::Task<> FolderAccessGrants::restoreAll()
{
    const GrantMap map = co_await readMap();
    if (map.isEmpty())
        co_return;
    const GrantMap surviving = co_await reconcileGrants(
        map, [this](QString path, QString grant) { return resolveAndStart(std::move(path), std::move(grant)); });
    // Reconciling can only remove entries, so equal sizes mean nothing changed and the write is
    // spared.
    if (surviving.size() != map.size())
        co_await m_preferences->setValue(QString::fromLatin1(kFolderAccessGrantsKey), encodeGrantMap(surviving));
}

} // namespace velmora
