#include "core/database/store_file.h"

#include "core/files/regular_file.h"

#include <QFile>
#include <QtEndian>

namespace velmora {

std::optional<int> storedSchemaVersion(const QString& path)
{
    const std::unique_ptr<QFile> file = openRegularQFile(path);
    if (!file)
        return std::nullopt;
    // The header: a 16-byte magic text, and user_version at byte 60.
    const QByteArray header = file->read(64);
    if (header.size() < 64 || !header.startsWith(QByteArray("SQLite format 3", 16)))
        return std::nullopt;
    return int(qFromBigEndian<qint32>(header.constData() + 60));
}

} // namespace velmora
