/*
 * Saves access to picked paths as one JSON object under a single preference key and later starts
 * that access again from it. persistAccess turns a path into a bookmark, then reads, updates and
 * writes back the whole map. restoreAll reads the same map, tries its bookmarks through
 * resolveAndStart and keeps the survivors. The free functions do the map work without touching the
 * preferences or the facility.
 */
#include "core/photo/macos_bookmark_service.h"

#include "core/platform/bookmark_facility.h"
#include "core/platform/preferences_store.h"

#include <QFileInfo>
#include <nlohmann/json.hpp>

namespace velmora {

using ordered_json = nlohmann::ordered_json;

namespace {
QString jsonToText(const ordered_json& value)
{
    // Strings are taken raw, since dump() would keep their quotes; the number 5 becomes the text
    // 5.
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}
} // namespace

BookmarkMap decodeBookmarkMap(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    // With exceptions off, malformed text yields a discarded value, which is_object() rejects just
    // as it does an array.
    const ordered_json doc = ordered_json::parse(text.toStdString(), nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object())
        return {};
    BookmarkMap map;
    for (const auto& [name, value] : doc.items())
        map.append({QString::fromStdString(name), jsonToText(value)});
    return map;
}

QString encodeBookmarkMap(const BookmarkMap& map)
{
    // Starting from object() makes an empty map encode as {} and not as null.
    ordered_json doc = ordered_json::object();
    for (const auto& [path, bookmark] : map)
        doc[path.toStdString()] = bookmark.toStdString();
    return QString::fromStdString(doc.dump());
}

BookmarkMap upsertBookmark(BookmarkMap map, const QString& path, const QString& bookmark)
{
    for (auto& member : map) {
        if (member.first == path) {
            member.second = bookmark;
            return map;
        }
    }
    map.append({path, bookmark});
    return map;
}

// Both arguments are taken by value so that they live in the coroutine frame; references could
// dangle while a resolver is suspended.
QCoro::Task<BookmarkMap> reconcileBookmarks(BookmarkMap map, BookmarkResolver resolver)
{
    BookmarkMap surviving;
    for (const auto& [path, bookmark] : map) {
        bool ok = false;
        try {
            ok = co_await resolver(path, bookmark);
        } catch (...) {
            ok = false;
        }
        if (ok)
            surviving.append({path, bookmark});
    }
    co_return surviving;
}

MacosBookmarkService::MacosBookmarkService(BookmarkFacility* facility, PreferencesStore* preferences)
    : m_facility(facility)
    , m_preferences(preferences)
{
}

QCoro::Task<BookmarkMap> MacosBookmarkService::readMap()
{
    const QVariant stored = co_await m_preferences->value(QString::fromLatin1(kBookmarksPreferenceKey));
    co_return decodeBookmarkMap(stored.toString());
}

QCoro::Task<> MacosBookmarkService::persistAccess(QString path)
{
    try {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        const QString bookmark = co_await m_facility->createBookmark(absolute);
        // The map is read only once the bookmark exists, so entries stored while it was being
        // created are kept.
        const BookmarkMap map = upsertBookmark(co_await readMap(), path, bookmark);
        co_await m_preferences->setValue(QString::fromLatin1(kBookmarksPreferenceKey), encodeBookmarkMap(map));
    } catch (...) {
        // The picker already granted access for this run.
    }
}

QCoro::Task<bool> MacosBookmarkService::resolveAndStart(QString, QString bookmark)
{
    const QString resolved = co_await m_facility->resolveBookmark(bookmark);
    co_return co_await m_facility->startAccessing(QFileInfo(resolved).absoluteFilePath());
}

QCoro::Task<> MacosBookmarkService::restoreAll()
{
    const BookmarkMap map = co_await readMap();
    if (map.isEmpty())
        co_return;
    const BookmarkMap surviving = co_await reconcileBookmarks(
        map, [this](QString path, QString bookmark) { return resolveAndStart(std::move(path), std::move(bookmark)); });
    // Reconciling only drops members, so equal sizes mean an unchanged map and no write is needed.
    if (surviving.size() != map.size())
        co_await m_preferences->setValue(QString::fromLatin1(kBookmarksPreferenceKey), encodeBookmarkMap(surviving));
}

} // namespace velmora
