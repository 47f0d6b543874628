/*
 * Builds route strings in free functions, which the Locations methods forward to, so QML and C++
 * get the same text.
 */
#include "core/navigation/locations.h"

#include "core/navigation/quillo_route_args.h"

#include <QUrl>

namespace velmora {

QString memoryDetailLocation(qint64 photoId, std::optional<qint64> bookId)
{
    const QString path = QStringLiteral("/memories/") + QString::number(photoId);
    return bookId ? path + QStringLiteral("?book=") + QString::number(*bookId) : path;
}

QString moodBookDetailLocation(qint64 photoId, const QString& moodKey)
{
    // Encoding keeps a "&" or "#" in the key from breaking the query. The key is filled in last
    // because a later arg() could take its %XX sequences for place markers.
    return QStringLiteral("/memories/%1?scope=mood&mood=%2")
        .arg(photoId)
        .arg(QString::fromUtf8(QUrl::toPercentEncoding(moodKey)));
}

QString periodYearLocation(int year)
{
    return QStringLiteral("/quillo/period/") + QString::number(year);
}

QString folderSessionLocation()
{
    return QuilloRouteArgs{}.toQuilloPath();
}

QString Locations::memoryDetail(qint64 photoId, qint64 bookId)
{
    // memoryDetail(12, 0) gives "/memories/12", and memoryDetail(12, 3) gives
    // "/memories/12?book=3".
    return memoryDetailLocation(photoId, bookId > 0 ? std::optional<qint64>(bookId) : std::nullopt);
}

QString Locations::moodBookDetail(qint64 photoId, const QString& moodKey)
{
    return moodBookDetailLocation(photoId, moodKey);
}

QString Locations::periodYear(int year)
{
    return periodYearLocation(year);
}

QString Locations::folderSession()
{
    return folderSessionLocation();
}

} // namespace velmora
