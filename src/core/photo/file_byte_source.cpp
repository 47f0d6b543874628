#include "core/photo/file_byte_source.h"

#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {
int openForReading(const QString& path)
{
    if (path.isEmpty())
        return -1;
    int fd;
    do {
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// pread until length bytes, end of file or an error.
std::size_t readFully(int fd, std::uint64_t offset, std::uint8_t* out, std::size_t length)
{
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, out + done, length - done, off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += std::size_t(n);
    }
    return done;
}
} // namespace

FileByteSource::FileByteSource(const QString& path)
    : m_fd(openForReading(path))
{
    struct stat st {};
    if (m_fd >= 0 && (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_fd >= 0)
        m_size = std::uint64_t(st.st_size);
}

FileByteSource::~FileByteSource()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::size_t FileByteSource::readAt(std::uint64_t offset, std::uint8_t* out, std::size_t length)
{
    if (m_fd < 0 || offset >= m_size)
        return 0;
    if (!m_cacheFilled) {
        m_cached = readFully(m_fd, 0, m_cache.data(), m_cache.size());
        m_cacheFilled = true;
    }
    if (offset + length <= m_cached) {
        std::memcpy(out, m_cache.data() + offset, length);
        return length;
    }
    return readFully(m_fd, offset, out, length);
}

bool readFilePrefix(const QString& path, std::size_t length, QByteArray& out)
{
    const int fd = openForReading(path);
    if (fd < 0)
        return false;
    out.resize(qsizetype(length));
    std::size_t done = 0;
    bool failed = false;
    while (done < length) {
        const ssize_t n = ::read(fd, out.data() + done, length - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failed = true;
        if (n <= 0)
            break;
        done += std::size_t(n);
    }
    ::close(fd);
    out.resize(qsizetype(done));
    return !failed;
}

} // namespace velmora
