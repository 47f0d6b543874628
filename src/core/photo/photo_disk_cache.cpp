/*
 * Keeps decoded photos as files named by a hash of their identity, each holding a small header and
 * a JPEG or PNG payload. insert encodes the picture, writes the entry under the mutex, updates the
 * running byte total and trims when that passes the limit. find reads an entry back through
 * parseEntry, which checks every field before the picture is decoded. The total is counted from
 * the folder on first need, and each trim counts it afresh.
 */
#include "core/photo/photo_disk_cache.h"

#include "core/io/private_files.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>
#include <cstring>

namespace velmora {

namespace {

// Marks the entry format: after a change to these bytes, existing entries fail parseEntry and find
// removes them.
constexpr char kMagic[8] = {'V', 'L', 'M', 'P', 'H', 'C', '0', '1'};
// 64 MiB, applied to the payload both when writing and when reading, which also keeps the length
// within an int for loadFromData.
constexpr qint64 kMaxEntryBytes = 64LL << 20;
constexpr int kJpegQuality = 90;

void putU32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void putU64(QByteArray& out, quint64 value)
{
    char bytes[8];
    qToLittleEndian(value, bytes);
    out.append(bytes, 8);
}

// Reads the entry's parts in order; any read past the end fails the whole entry.
class EntryReader {
public:
    explicit EntryReader(const QByteArray& bytes)
        : m_bytes(bytes)
    {
    }
    bool take(qsizetype n, const char** out)
    {
        // Compares with what is left instead of adding n to m_at, which could overflow. With 10
        // bytes and m_at at 8, a request for 4 finds 2 left and fails without moving.
        if (n < 0 || m_bytes.size() - m_at < n)
            return false;
        *out = m_bytes.constData() + m_at;
        m_at += n;
        return true;
    }
    bool u32(quint32* value)
    {
        const char* p = nullptr;
        if (!take(4, &p))
            return false;
        *value = qFromLittleEndian<quint32>(p);
        return true;
    }
    bool u64(quint64* value)
    {
        const char* p = nullptr;
        if (!take(8, &p))
            return false;
        *value = qFromLittleEndian<quint64>(p);
        return true;
    }
    [[nodiscard]] bool atEnd() const { return m_at == m_bytes.size(); }

private:
    // Only a reference: the bytes must outlive the reader and the pointers take() hands out.
    const QByteArray& m_bytes;
    qsizetype m_at = 0;
};

std::optional<DecodedPhoto> parseEntry(const QByteArray& bytes, const QByteArray& identity)
{
    EntryReader in(bytes);
    const char* magic = nullptr;
    const char* storedIdentity = nullptr;
    const char* payload = nullptr;
    quint32 identityLength = 0;
    quint32 width = 0;
    quint32 height = 0;
    quint64 payloadLength = 0;
    // The order matters: each length is checked before it is used to take or compare bytes. The
    // identity is compared in full because the file name holds only its hash, and atEnd() rejects
    // trailing bytes.
    if (!in.take(sizeof kMagic, &magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0 || !in.u32(&identityLength)
        || identityLength != quint32(identity.size()) || !in.take(identityLength, &storedIdentity)
        || std::memcmp(storedIdentity, identity.constData(), identityLength) != 0 || !in.u32(&width) || !in.u32(&height)
        || !in.u64(&payloadLength) || payloadLength > quint64(kMaxEntryBytes)
        || !in.take(qsizetype(payloadLength), &payload) || !in.atEnd())
        return std::nullopt;
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(payload), int(payloadLength)) || image.isNull())
        return std::nullopt;
    // Clamped to 1,048,576 before the cast, since a stored 0xFFFFFFFF would otherwise turn into
    // -1. A zero side passes the clamp and is rejected by isEmpty().
    const QSize source(int(qMin<quint32>(width, 1U << 20)), int(qMin<quint32>(height, 1U << 20)));
    if (source.isEmpty())
        return std::nullopt;
    return DecodedPhoto{std::move(image), source};
}

} // namespace

PhotoDiskCache::PhotoDiskCache(QString folder, qint64 maxBytes)
    : m_folder(std::move(folder))
    , m_maxBytes(maxBytes)
{
}

QString PhotoDiskCache::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/velmora/photos");
}

QString PhotoDiskCache::entryPath(const QString& identity) const
{
    // Hashing gives a fixed 40-character name, whatever slashes or length the identity has.
    const QByteArray hash = QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha1).toHex();
    return m_folder + QLatin1Char('/') + QString::fromLatin1(hash) + QStringLiteral(".photo");
}

std::optional<DecodedPhoto> PhotoDiskCache::find(const QString& identity)
{
    const QString path = entryPath(identity);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Checked before readAll() so that an oversized file is never loaded; the extra 4096 bytes
    // leave room for the header and identity.
    if (file.size() > kMaxEntryBytes + 4096) {
        file.close();
        QFile::remove(path);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    auto photo = parseEntry(bytes, identity.toUtf8());
    if (!photo) {
        // Half written, damaged or another photo's: never shown, never kept.
        file.close();
        QFile::remove(path);
        return std::nullopt;
    }
    // Marks it recently used, so trimming takes older entries first.
    file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    return photo;
}

void PhotoDiskCache::insert(const QString& identity, const DecodedPhoto& photo)
{
    if (photo.image.isNull() || photo.sourceSize.isEmpty())
        return;
    // Encoding happens before the mutex is taken, so slow compression does not hold up other
    // callers.
    QByteArray payload;
    {
        QBuffer buffer(&payload);
        buffer.open(QIODevice::WriteOnly);
        // Photos are opaque; JPEG keeps an entry small and quick to read.
        const bool alpha = photo.image.hasAlphaChannel();
        QImageWriter writer(&buffer, alpha ? "png" : "jpeg");
        if (!alpha)
            writer.setQuality(kJpegQuality);
        if (!writer.write(photo.image))
            return;
    }
    if (payload.size() > kMaxEntryBytes)
        return;
    const QByteArray id = identity.toUtf8();
    QByteArray entry;
    // The fixed fields take 8 + 4 + 4 + 4 + 8 = 28 bytes, so 32 spare bytes avoid a second
    // allocation. parseEntry reads the fields in the order they are appended here.
    entry.reserve(payload.size() + id.size() + 32);
    entry.append(kMagic, sizeof kMagic);
    putU32(entry, quint32(id.size()));
    entry.append(id);
    putU32(entry, quint32(photo.sourceSize.width()));
    putU32(entry, quint32(photo.sourceSize.height()));
    putU64(entry, quint64(payload.size()));
    entry.append(payload);

    QMutexLocker lock(&m_mutex);
    if (!createPrivateFolder(m_folder))
        return;
    tightenIfOurs(m_folder, PrivateKind::Folder);
    // Must come before the commit: a first count made afterwards would already include the new
    // entry, and its size would then be added twice.
    countLocked();
    const QString path = entryPath(identity);
    // Read before the commit replaces the file; 0 when there is none. Replacing 300 bytes with 200
    // changes the total by -100.
    const qint64 replaced = QFileInfo(path).size();
    // An early return without commit() discards the temporary file and leaves the previous entry
    // in place.
    QSaveFile file(path);
    // Set on the new file before it takes the entry's name, whatever the umask.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(entry) != entry.size() || !file.commit())
        return;
    *m_bytes += entry.size() - replaced;
    if (*m_bytes > m_maxBytes)
        trimLocked();
}

void PhotoDiskCache::clear()
{
    QMutexLocker lock(&m_mutex);
    QDir folder(m_folder);
    // No name filter, here or when counting and trimming, so leftover temporary files are included
    // too.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        folder.remove(name);
    m_bytes = 0;
}

qint64 PhotoDiskCache::bytes()
{
    QMutexLocker lock(&m_mutex);
    countLocked();
    return *m_bytes;
}

// The caller holds m_mutex. The folder is listed only while m_bytes is unset; a missing folder
// counts as 0.
void PhotoDiskCache::countLocked()
{
    if (m_bytes)
        return;
    qint64 total = 0;
    for (const QFileInfo& info : QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        total += info.size();
    m_bytes = total;
}

// The caller holds m_mutex, and the new entry is already committed, so it is part of this listing.
void PhotoDiskCache::trimLocked()
{
    // Oldest use first, down to three quarters, so trimming is not done at every insert.
    const QFileInfoList entries
        = QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Time | QDir::Reversed);
    qint64 total = 0;
    for (const QFileInfo& info : entries)
        total += info.size();
    // For the default 256 MiB this is 192 MiB; dividing first keeps the product from overflowing.
    const qint64 goal = m_maxBytes / 4 * 3;
    for (const QFileInfo& info : entries) {
        if (total <= goal)
            break;
        // A file that cannot be removed still counts, so the loop goes on to newer entries to
        // reach the goal.
        if (QFile::remove(info.filePath()))
            total -= info.size();
    }
    // Replaces the running total with the listed one, which also accounts for entries find has
    // removed.
    m_bytes = total;
}

} // namespace velmora
