/*
 * Replaces a file by way of a temporary one: the constructor claims it beside the target, write()
 * appends through its descriptor, and commit() flushes, closes and renames it. m_fd and
 * m_committed carry the state between them; write() and commit() refuse to run once the descriptor
 * is gone. The destructor reads the same two fields, so an exception between construction and the
 * rename still ends with the temporary unlinked.
 */
#include "core/io/atomic_write.h"

#include "core/io/private_files.h"
#include "core/utils/app_error.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace velmora {

namespace {

[[noreturn]] void fail(const QString& what, int error)
{
    throw AppError(QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(error))));
}

// write(2) may take fewer bytes than offered, so the rest is offered again: of 10 bytes with 6
// taken, the next call gets 4 from offset 6. Empty input succeeds without a call.
bool writeAll(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        // A signal came before any byte was taken, so the same range is simply tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// A new file beside the target that nothing else holds: created exclusively.
int claimTemporary(const QByteArray& target, QByteArray& name)
{
    // The name extends the target's own path, which keeps both in one folder: rename() cannot
    // cross file systems.
    const QByteArray base = target + '.' + QByteArray::number(::getpid()) + '-'
        + QByteArray::number(qint64(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count()));
    for (int n = 0; n < 1000; ++n) {
        name = n == 0 ? base + ".tmp" : base + '-' + QByteArray::number(n) + ".tmp";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            // The backup is the whole diary: the user's alone whatever the
            // umask, also when it replaces a file others could read. A
            // disk without modes (a FAT stick) still gets the backup.
            makePrivate(fd);
            return fd;
        }
        // Only a taken name is worth another try; any other error would repeat, so it goes back
        // with errno intact for the constructor's message.
        if (errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

AtomicFileWriter::AtomicFileWriter(QString path)
    : m_path(std::move(path))
    , m_target(QFile::encodeName(m_path))
{
    m_fd = claimTemporary(m_target, m_temporary);
    if (m_fd < 0)
        fail(QStringLiteral("Could not create a file beside %1").arg(m_path), errno);
}

AtomicFileWriter::~AtomicFileWriter()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_committed)
        ::unlink(m_temporary.constData());
}

void AtomicFileWriter::write(QByteArrayView bytes)
{
    if (m_fd < 0 || m_committed)
        throw StateError(QStringLiteral("the file is already closed"));
    if (!writeAll(m_fd, bytes))
        fail(QStringLiteral("Could not write %1").arg(m_path), errno);
}

void AtomicFileWriter::commit()
{
    if (m_fd < 0 || m_committed)
        throw StateError(QStringLiteral("the file is already closed"));
    // The member is emptied first, so the destructor cannot close the descriptor a second time,
    // and a commit that fails cannot be retried on it.
    const int fd = std::exchange(m_fd, -1);
    // The contents must reach the disk before the rename, or a power loss could leave the target's
    // name on incomplete data.
    if (::fsync(fd) != 0) {
        // close() may overwrite errno, so the flush's error is kept first.
        const int error = errno;
        ::close(fd);
        fail(QStringLiteral("Could not write %1").arg(m_path), error);
    }
    if (::close(fd) != 0)
        fail(QStringLiteral("Could not write %1").arg(m_path), errno);
    if (::rename(m_temporary.constData(), m_target.constData()) != 0)
        fail(QStringLiteral("Could not replace %1").arg(m_path), errno);
    // From here the temporary name no longer exists, and the destructor must not unlink it.
    m_committed = true;
    // The rename itself lasts only once the folder is on the disk.
    const QByteArray folder = QFile::encodeName(QFileInfo(m_path).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so a folder that cannot be opened or flushed is not
    // reported as a failure.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void writeStringAtomically(const QString& path, const QString& text)
{
    AtomicFileWriter file(path);
    file.write(text.toUtf8());
    file.commit();
}

} // namespace velmora
