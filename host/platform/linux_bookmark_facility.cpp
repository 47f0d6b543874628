/*
 * Saves a path as compact JSON with the device and inode found there, and later returns the path
 * only if both still match. The static functions do the work at once and report trouble by
 * throwing StateError; the coroutines wrap them, so the error reaches whoever awaits.
 */
#include "platform/linux_bookmark_facility.h"

#include "core/utils/app_error.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <sys/stat.h>

namespace velmora {

namespace {
struct Identity {
    qint64 device = 0;
    qint64 inode = 0;
};

// stat follows symbolic links, so the identity is that of the link's target. Any failure gives
// nullopt, a folder that may not be searched as well as a missing file.
std::optional<Identity> identityOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return Identity{static_cast<qint64>(st.st_dev), static_cast<qint64>(st.st_ino)};
}
} // namespace

QString LinuxBookmarkFacility::makeBookmark(const QString& path)
{
    // A relative path would change its meaning with the working directory of a later run.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const auto id = identityOf(absolute);
    if (!id)
        throw StateError(QStringLiteral("bookmark: no such file or folder: ") + absolute);
    // The numbers are stored as text because a JSON number read as a double is exact only up to
    // 2^53: 9007199254740993 would become 9007199254740992.
    const QJsonObject data{{QStringLiteral("v"), 1}, {QStringLiteral("path"), absolute},
        {QStringLiteral("dev"), QString::number(id->device)}, {QStringLiteral("ino"), QString::number(id->inode)}};
    return QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
}

QString LinuxBookmarkFacility::resolve(const QString& bookmark)
{
    // Malformed JSON yields an empty object, so the check for an empty path also catches broken
    // syntax.
    const QJsonObject data = QJsonDocument::fromJson(bookmark.toUtf8()).object();
    const QString path = data.value(QStringLiteral("path")).toString();
    if (path.isEmpty())
        throw StateError(QStringLiteral("bookmark: unreadable data"));
    const auto id = identityOf(path);
    if (!id)
        throw StateError(QStringLiteral("bookmark: target is gone: ") + path);
    if (QString::number(id->device) != data.value(QStringLiteral("dev")).toString()
        || QString::number(id->inode) != data.value(QStringLiteral("ino")).toString())
        throw StateError(QStringLiteral("bookmark: target was replaced: ") + path);
    return path;
}

QCoro::Task<QString> LinuxBookmarkFacility::createBookmark(QString path)
{
    co_return makeBookmark(path);
}

QCoro::Task<QString> LinuxBookmarkFacility::resolveBookmark(QString bookmark)
{
    co_return resolve(bookmark);
}

QCoro::Task<bool> LinuxBookmarkFacility::startAccessing(QString path)
{
    // Nothing to start: readable now means readable for the run.
    co_return QFileInfo(path).isReadable();
}

} // namespace velmora
