#pragma once

#include <QImage>
#include <QMutex>
#include <QSize>
#include <QString>
#include <optional>

namespace velmora {

// A photo decoded for display, with the upright size of the whole picture it
// came from (what a request for another size is fitted against).
struct DecodedPhoto {
    QImage image;
    QSize sourceSize;
};

// Display-size photos kept on disk between runs, one entry per file identity
// (path, size and modification time), so a HEIC seen before opens without
// its full decode. Entries are written to a temporary file and renamed, carry
// their identity and length, and anything that does not check out is removed
// and treated as absent. Bounded by bytes: the least recently used go first.
// The folder (0700) and its entries (0600) are the user's alone: they hold
// pictures of their photos.
class PhotoDiskCache {
public:
    static constexpr qint64 kDefaultMaxBytes = 256LL << 20;

    explicit PhotoDiskCache(QString folder, qint64 maxBytes = kDefaultMaxBytes);

    // `$XDG_CACHE_HOME/velmora/photos` (or `~/.cache/...`).
    [[nodiscard]] static QString defaultFolder();

    [[nodiscard]] std::optional<DecodedPhoto> find(const QString& identity);
    void insert(const QString& identity, const DecodedPhoto& photo);
    void clear();

    [[nodiscard]] const QString& folder() const { return m_folder; }
    [[nodiscard]] QString entryPath(const QString& identity) const;
    // Bytes the entries take, as last counted.
    [[nodiscard]] qint64 bytes();

private:
    void countLocked();
    void trimLocked();

    QString m_folder;
    qint64 m_maxBytes;
    QMutex m_mutex;
    std::optional<qint64> m_bytes;
};

} // namespace velmora
