/*
 * Restricts the app's folders and files to their owner. tightenAppPlaces() goes through a set of
 * places such as defaultPrivatePlaces() gives, creating each folder if needed and then clearing
 * the access of others on it and on known entries inside. Changes by path go through
 * changeIfOurs(), which is handed a function from the current mode to the wanted one;
 * makePrivate() works on a descriptor already open. Failures come back as false and
 * tightenAppPlaces() ignores them, so one stubborn place does not stop the rest.
 */
#include "core/io/private_files.h"

#include "core/database/app_database.h"
#include "core/io/export_scratch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kGroupAndOthers = 0077;

bool isKind(mode_t mode, PrivateKind kind)
{
    return kind == PrivateKind::Folder ? S_ISDIR(mode) : S_ISREG(mode);
}

// Changes the mode of `path` when it is ours: checked on the name first, so a
// device or a FIFO is never opened, then on what was opened, so what is
// checked is what is changed even if the name is swapped in between.
bool changeIfOurs(const QString& path, PrivateKind kind, mode_t (*modeFor)(mode_t))
{
    const QByteArray name = QFile::encodeName(path);
    struct stat named {};
    // lstat() reports a link as a link, which is neither kind, so links are turned away here.
    if (::lstat(name.constData(), &named) != 0 || !isKind(named.st_mode, kind) || named.st_uid != ::geteuid())
        return false;
    // Should the name become a FIFO or a link after the first check, O_NONBLOCK keeps the open
    // from hanging and O_NOFOLLOW makes it fail.
    const int flags
        = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | (kind == PrivateKind::Folder ? O_DIRECTORY : 0);
    const int fd = ::open(name.constData(), flags);
    if (fd < 0)
        return false;
    struct stat opened {};
    bool done = false;
    // Equal device and inode numbers show that the opened file is the one examined by name.
    if (::fstat(fd, &opened) == 0 && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino
        && isKind(opened.st_mode, kind) && opened.st_uid == ::geteuid()) {
        // Drops the file type bits, leaving the permissions with the set-id and sticky bits for
        // modeFor.
        const mode_t now = opened.st_mode & 07777;
        const mode_t wanted = modeFor(now);
        // A mode that is already right counts as success without a system call.
        done = wanted == now || ::fchmod(fd, wanted) == 0;
    }
    ::close(fd);
    return done;
}

mode_t withoutGroupAndOthers(mode_t mode)
{
    // Only removes bits: 0644 becomes 0600 and 0755 becomes 0700, while 0400 stays, as the owner
    // gains nothing.
    return mode & ~kGroupAndOthers;
}

// Ignores the current mode because bits may have to be added: under a umask of 0277, mkdir()
// leaves 0500, which this brings back to 0700.
mode_t exactFolderMode(mode_t)
{
    return kFolderMode;
}

QString below(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name;
}

} // namespace

bool createPrivateFolder(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString target = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QStringList missing;
    // Climbs to the nearest existing folder. With only /a present, /a/b/c gives the list /a/b,
    // /a/b/c: prepending puts parents first, the order mkdir() needs.
    for (QString at = target; !QFileInfo(at).isDir();) {
        missing.prepend(at);
        const QString parent = QFileInfo(at).absolutePath();
        // The root is its own parent, so the climb must stop there.
        if (parent == at)
            break;
        at = parent;
    }
    for (const QString& path : missing) {
        const QByteArray name = QFile::encodeName(path);
        if (::mkdir(name.constData(), kFolderMode) == 0) {
            // The umask may have taken some of the owner's bits.
            changeIfOurs(path, PrivateKind::Folder, exactFolderMode);
        } else if (errno != EEXIST) {
            return false;
        }
    }
    // EEXIST was let through above, whether another process made the folder or a plain file holds
    // the name; this test tells them apart.
    return QFileInfo(target).isDir();
}

bool makePrivate(int fd)
{
    return ::fchmod(fd, kFileMode) == 0;
}

bool tightenIfOurs(const QString& path, PrivateKind kind)
{
    return changeIfOurs(path, kind, withoutGroupAndOthers);
}

void tightenStoreFiles(const QString& databasePath)
{
    tightenIfOurs(databasePath, PrivateKind::File);
    // SQLite keeps these beside the database and they can hold its contents. One that is absent
    // fails the lstat() and is passed over.
    for (const char* side : {"-wal", "-shm", "-journal"})
        tightenIfOurs(databasePath + QLatin1String(side), PrivateKind::File);
}

AppPrivatePlaces defaultPrivatePlaces()
{
    // An unknown base (no home) gives no place, never "/velmora".
    const auto under = [](QStandardPaths::StandardLocation base) {
        const QString root = QStandardPaths::writableLocation(base);
        return root.isEmpty() ? QString() : below(root, QStringLiteral("velmora"));
    };
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The data folder is taken from the store's own path, so it follows wherever the database file
    // is kept.
    return {data.isEmpty() ? QString() : QFileInfo(AppDatabase::defaultFilePath()).absolutePath(),
        under(QStandardPaths::GenericConfigLocation), under(QStandardPaths::GenericCacheLocation)};
}

void tightenAppPlaces(const AppPrivatePlaces& places)
{
    for (const QString& folder : {places.dataFolder, places.configFolder, places.cacheFolder}) {
        if (folder.isEmpty())
            continue;
        createPrivateFolder(folder);
        // Needed even after the creation, which leaves the mode of a folder that already existed
        // untouched.
        tightenIfOurs(folder, PrivateKind::Folder);
    }
    if (!places.dataFolder.isEmpty()) {
        tightenStoreFiles(below(places.dataFolder, QStringLiteral("velmora.sqlite")));
        // Not created here, only tightened if it exists; the same goes for the photos folder
        // below.
        tightenIfOurs(below(places.dataFolder, QLatin1String(kExportScratchFolder)), PrivateKind::Folder);
    }
    if (!places.configFolder.isEmpty())
        tightenIfOurs(below(places.configFolder, QStringLiteral("velmora.ini")), PrivateKind::File);
    if (!places.cacheFolder.isEmpty())
        tightenIfOurs(below(places.cacheFolder, QStringLiteral("photos")), PrivateKind::Folder);
}

} // namespace velmora
