#include "core/photo/photo_folder_walk.h"

#include "core/photo/image_extensions.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

QDateTime modificationTime(const struct stat& st)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
}

// Names that are not valid in the file-name encoding cannot round-trip through
// QString, so a path built from them would point elsewhere.
std::optional<QString> decodeName(const char* raw)
{
    const QByteArray bytes(raw);
    QString name = QFile::decodeName(bytes);
    if (QFile::encodeName(name) != bytes)
        return std::nullopt;
    return name;
}

struct Walker {
    bool recursive = false;
    const std::atomic<bool>& cancelled;
    const std::function<bool(WalkedPhotoFile)>& onPhoto;
    PhotoFolderWalk result;

    // Takes the descriptor; openat/fstatat keep every step below the folder
    // without following links.
    void walk(int dirFd, const QString& dirPath)
    {
        DIR* dir = fdopendir(dirFd);
        if (!dir) {
            ::close(dirFd);
            ++result.unreadable;
            return;
        }
        while (!result.stopped) {
            if (cancelled.load(std::memory_order_relaxed)) {
                result.stopped = true;
                break;
            }
            errno = 0;
            const dirent* entry = readdir(dir);
            if (!entry) {
                if (errno != 0)
                    ++result.unreadable;
                break;
            }
            const char* raw = entry->d_name;
            if (std::strcmp(raw, ".") == 0 || std::strcmp(raw, "..") == 0)
                continue;
            // A name that cannot be decoded counts only where a photo or a
            // folder to read would have been: other files are not photos.
            const auto name = decodeName(raw);
            unsigned char type = entry->d_type;
            struct stat st {};
            bool haveStat = false;
            if (type == DT_UNKNOWN) {
                if (fstatat(dirfd(dir), raw, &st, AT_SYMLINK_NOFOLLOW) != 0) {
                    ++result.unreadable;
                    continue;
                }
                haveStat = true;
                type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_LNK;
            }
            if (type == DT_DIR) {
                if (!recursive)
                    continue;
                if (!name) {
                    ++result.unreadable;
                    continue;
                }
                const int child = openat(dirfd(dir), raw, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (child < 0) {
                    ++result.unreadable;
                    continue;
                }
                walk(child, dirPath + QLatin1Char('/') + *name);
                continue;
            }
            // Extensions are ASCII, so an undecodable name still shows its own.
            if (type != DT_REG || !hasPhotoExtension(name ? *name : QString::fromLatin1(raw)))
                continue;
            if (!name || (!haveStat && fstatat(dirfd(dir), raw, &st, AT_SYMLINK_NOFOLLOW) != 0)) {
                ++result.unreadable;
                continue;
            }
            if (!onPhoto({dirPath + QLatin1Char('/') + *name, *name, modificationTime(st)}))
                result.stopped = true;
        }
        closedir(dir);
    }
};

} // namespace

PhotoFolderWalk walkPhotoFolder(const QString& folder, bool recursive, const std::atomic<bool>& cancelled,
    const std::function<bool(WalkedPhotoFile)>& onPhoto)
{
    Walker walker{recursive, cancelled, onPhoto, {}};
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        walker.result.unreadable = 1;
        return walker.result;
    }
    walker.walk(fd, folder);
    return walker.result;
}

} // namespace velmora
