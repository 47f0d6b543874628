#pragma once

#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

namespace velmora {

class BookmarkFacility;
class PreferencesStore;

// Picked path -> bookmark data, in insertion order.
using BookmarkMap = QList<QPair<QString, QString>>;
using BookmarkResolver = std::function<QCoro::Task<bool>(QString path, QString bookmark)>;

inline constexpr char kBookmarksPreferenceKey[] = "macos_security_scoped_bookmarks";

// Anything but a JSON object reads as an empty map; other member types become text.
[[nodiscard]] BookmarkMap decodeBookmarkMap(const QString& text);
[[nodiscard]] QString encodeBookmarkMap(const BookmarkMap& map);
// A copy with the member for path set; an existing member keeps its place.
[[nodiscard]] BookmarkMap upsertBookmark(BookmarkMap map, const QString& path, const QString& bookmark);
// The members whose resolver completed with true, in order; a throwing resolver counts as false.
[[nodiscard]] QCoro::Task<BookmarkMap> reconcileBookmarks(BookmarkMap map, BookmarkResolver resolver);

// Keeps folders and files the user picked readable across restarts.
// Holds no state between calls; create one wherever needed.
class MacosBookmarkService {
public:
    MacosBookmarkService(BookmarkFacility* facility, PreferencesStore* preferences);

    // Never throws: a failure only means the grant may not survive a restart.
    [[nodiscard]] QCoro::Task<> persistAccess(QString path);
    // Resolves every stored grant and starts access; drops the stale ones once.
    [[nodiscard]] QCoro::Task<> restoreAll();

private:
    [[nodiscard]] QCoro::Task<bool> resolveAndStart(QString path, QString bookmark);
    [[nodiscard]] QCoro::Task<BookmarkMap> readMap();

    BookmarkFacility* m_facility;
    PreferencesStore* m_preferences;
};

} // namespace velmora
