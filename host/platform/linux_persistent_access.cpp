/*
 * Turns a path into a grant, a JSON text holding the identity of what stood there, and later
 * accepts the path only while that identity holds. Making and resolving both go through
 * identityOf, so stored and fresh values are formatted alike and can be compared as text. Failures
 * are thrown as StateError and pass through the coroutine wrappers to the awaiting caller.
 */
#include "platform/linux_persistent_access.h"

#include "core/utils/app_error.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace velmora {

namespace {
struct Identity {
    qint64 device = 0;
    qint64 inode = 0;
    // A freed inode number is handed out again at once on most file systems:
    // the kind and the birth time tell a replacement from the original.
    QString kind;
    QString born; // empty when the file system keeps no birth time
};

// Uses statx because plain stat has no birth time. The flags of 0 make it follow symbolic links,
// and any failure gives nullopt.
std::optional<Identity> identityOf(const QString& path)
{
    struct statx st {};
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), 0, STATX_TYPE | STATX_INO | STATX_BTIME, &st) != 0)
        return std::nullopt;
    Identity id;
    // Joins the two halves into one number, so major 8 and minor 1 become 2049.
    id.device = static_cast<qint64>(makedev(st.stx_dev_major, st.stx_dev_minor));
    id.inode = static_cast<qint64>(st.stx_ino);
    // Whatever is not a directory counts as "file", sockets and devices included.
    id.kind = S_ISDIR(st.stx_mode) ? QStringLiteral("dir") : QStringLiteral("file");
    // The returned mask tells whether the birth time was really filled in. The nanoseconds are not
    // padded (5 s and 7 ns give "5.7"), so the text serves for equality only, not for ordering.
    if (st.stx_mask & STATX_BTIME)
        id.born = QStringLiteral("%1.%2").arg(st.stx_btime.tv_sec).arg(st.stx_btime.tv_nsec);
    return id;
}
} // namespace

QString LinuxPersistentAccess::makeGrant(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const auto id = identityOf(absolute);
    if (!id)
        throw StateError(QStringLiteral("grant: no such file or folder: ") + absolute);
    // Device and inode are written as text to keep all 64 bits through JSON.
    const QJsonObject data{{QStringLiteral("v"), 1}, {QStringLiteral("path"), absolute},
        {QStringLiteral("dev"), QString::number(id->device)}, {QStringLiteral("ino"), QString::number(id->inode)},
        {QStringLiteral("kind"), id->kind}, {QStringLiteral("born"), id->born}};
    return QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
}

QString LinuxPersistentAccess::resolve(const QString& grant)
{
    const QJsonObject data = QJsonDocument::fromJson(grant.toUtf8()).object();
    const QString path = data.value(QStringLiteral("path")).toString();
    if (path.isEmpty())
        throw StateError(QStringLiteral("grant: unreadable data"));
    const auto id = identityOf(path);
    if (!id)
        throw StateError(QStringLiteral("grant: target is gone: ") + path);
    const QString kind = data.value(QStringLiteral("kind")).toString();
    const QString born = data.value(QStringLiteral("born")).toString();
    // Device and inode must match. The kind is compared only if the grant has one, and the birth
    // time only if both sides have one, so a grant lacking them still resolves. With the same
    // inode but "1700000000.5" stored and "1700000900.12" found, the target counts as replaced.
    if (QString::number(id->device) != data.value(QStringLiteral("dev")).toString()
        || QString::number(id->inode) != data.value(QStringLiteral("ino")).toString()
        || (!kind.isEmpty() && kind != id->kind) || (!born.isEmpty() && !id->born.isEmpty() && born != id->born))
        throw StateError(QStringLiteral("grant: target was replaced: ") + path);
    return path;
}

QCoro::Task<QString> LinuxPersistentAccess::createGrant(QString path)
{
    co_return makeGrant(path);
}

QCoro::Task<QString> LinuxPersistentAccess::resolveGrant(QString grant)
{
    co_return resolve(grant);
}

QCoro::Task<bool> LinuxPersistentAccess::startAccessing(QString path)
{
    // Nothing to start: readable now means readable for the run.
    co_return QFileInfo(path).isReadable();
}

} // namespace velmora
