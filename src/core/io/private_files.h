#pragma once

#include <QString>

namespace velmora {

// A diary is private: the files the app keeps are the user's alone (0600) and
// so are its folders (0700), whatever the umask says. Only what is ours is
// ever changed: a regular file or folder this user owns, reached without
// following a link at its end; anything else is left as it is.

enum class PrivateKind { File, Folder };

// Creates `folder` and any missing parents as 0700 folders. A folder that is
// already there is left as it is. False when `folder` is not a folder after.
bool createPrivateFolder(const QString& folder);

// Sets a file this process has just created and holds open to 0600.
bool makePrivate(int fd);

// Takes group and other access away from `path` when it is ours and of the
// given kind. Answers whether it is ours and private now.
bool tightenIfOurs(const QString& path, PrivateKind kind);

// The store at `databasePath` and its side files (-wal, -shm, -journal).
void tightenStoreFiles(const QString& databasePath);

// The app's own folders: the store's, the preferences' and the cache's.
struct AppPrivatePlaces {
    QString dataFolder;
    QString configFolder;
    QString cacheFolder;
};

// `$XDG_DATA_HOME/velmora`, `$XDG_CONFIG_HOME/velmora`, `$XDG_CACHE_HOME/velmora`.
[[nodiscard]] AppPrivatePlaces defaultPrivatePlaces();

// At start: makes the app's folders (creating missing ones) and the files in
// them that are ours by name private, including those an older version left
// readable by everyone. The base folders above them are never changed.
void tightenAppPlaces(const AppPrivatePlaces& places);

} // namespace velmora
