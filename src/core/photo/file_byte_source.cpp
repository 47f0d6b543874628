/*
 * Opens a file once, notes its size and time, and caches its first block, so that small header
 * reads are served from memory. Reads reaching beyond that block use pread, which needs no shared
 * file position.
 */
#include "core/photo/file_byte_source.h"

#include "core/files/regular_file.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {
// pread until length bytes, end of file or an error.
std::size_t readFully(int fd, std::uint64_t offset, std::uint8_t* out, std::size_t length)
{
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, out + done, length - done, off_t(offset + done));
        // A signal interrupted the call before anything was read, so it is tried again.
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
{
    m_fd = openRegularFile(path);
    struct stat st {};
    if (m_fd >= 0 && ::fstat(m_fd, &st) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_fd < 0)
        return;
    m_size = std::uint64_t(st.st_size);
    m_modifiedMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    const std::size_t want = m_size < kHeadSize ? std::size_t(m_size) : kHeadSize;
    // An empty file still gets one byte, so head() is not null once the file is open.
    m_head.reset(new std::uint8_t[want ? want : 1]);
    m_headSize = readFully(m_fd, 0, m_head.get(), want);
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
    // A request that runs past the cached block is read from the file as a whole, including the
    // part that is cached.
    if (offset + length <= m_headSize) {
        std::memcpy(out, m_head.get() + offset, length);
        return length;
    }
    return readFully(m_fd, offset, out, length);
}

} // namespace velmora
