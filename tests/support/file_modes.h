#pragma once

#include <QFile>
#include <QString>
#include <sys/stat.h>

namespace velmora::testing {

// The umask most desktops start programs with, for the life of a test: what
// is created without an explicit mode comes out readable by everyone.
class PermissiveUmask {
public:
    PermissiveUmask()
        : m_old(::umask(022))
    {
    }
    ~PermissiveUmask() { ::umask(m_old); }
    PermissiveUmask(const PermissiveUmask&) = delete;
    PermissiveUmask& operator=(const PermissiveUmask&) = delete;

private:
    mode_t m_old;
};

// The permission bits of `path` itself (a link's own), or -1 when it is missing.
inline int modeOf(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

} // namespace velmora::testing
