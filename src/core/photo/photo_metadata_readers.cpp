/*
 * Reads the taken-at date and pixel size of photos from their headers, without decoding the
 * picture. The synchronous readers open a byte source and share the helpers exifFrom and
 * pixelSizeFrom; the coroutine forms run those readers on Qt's global thread pool and await the
 * result. A date that cannot be read is an empty optional, a size that cannot be read is 0 by 0.
 * resolvePhotoTakenAt chooses among dates the caller has already gathered.
 */
#include "core/photo/photo_metadata_readers.h"

#include "core/photo/exif_date_parser.h"
#include "core/photo/file_byte_source.h"
#include "core/photo/heif_box_parser.h"
#include "core/photo/image_extensions.h"
#include "core/photo/image_header_parser.h"

#include <QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace velmora {

namespace {
QSize toQSize(std::uint32_t width, std::uint32_t height)
{
    // QSize holds ints; a header claiming more is not a real picture.
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu)
        return {0, 0};
    return {int(width), int(height)};
}

// Goes by the file name, whereas exifFrom looks at the leading bytes, so one file can take the
// HEIF route for its date and the header route for its size.
bool isHeifByName(const QString& path)
{
    const ImageExtension* extension = imageExtensionOf(path);
    return extension && extension->sizeReader == SizeReader::Heif;
}

std::optional<QDateTime> toDateTime(const std::optional<ExifDateFields>& fields)
{
    if (!fields)
        return std::nullopt;
    // A day past the month's end rolls over into the next month.
    const QDate date = QDate(fields->year, fields->month, 1).addDays(fields->day - 1);
    // A month such as 13 makes the first of the month invalid, and adding days keeps it invalid.
    if (!date.isValid())
        return std::nullopt;
    // The fields are read as this machine's local time.
    return QDateTime(date, QTime(fields->hour, fields->minute, fields->second), Qt::LocalTime);
}

// Reads only as much of the window as the answer depends on: usually the
// head already holds the whole Exif segment.
std::optional<QDateTime> exifFrom(FileByteSource& file)
{
    if (!file.isOpen())
        return std::nullopt;
    // Phones keep the date in the HEIF file's Exif item, not in a leading block.
    if (looksLikeHeif(file.head(), file.headSize()))
        return toDateTime(readHeifExifDate(file));
    const std::size_t window = std::size_t(std::min<std::uint64_t>(file.size(), std::uint64_t(kExifReadWindow)));
    const std::size_t headSize = std::min(file.headSize(), window);
    std::size_t needed = exifBytesNeeded(file.head(), headSize);
    // No buffer is allocated when the head is enough or already fills the window.
    if (headSize >= window || needed <= headSize)
        return toDateTime(parseExifDate(file.head(), headSize));
    // Grow towards the window only as far as the segment walk asks.
    std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[window]);
    std::memcpy(bytes.get(), file.head(), headSize);
    std::size_t have = headSize;
    while (needed > have && have < window) {
        // At least doubling keeps the reads few when the walk asks for little at a time: with 4096
        // bytes held and 5000 needed, the target is 8192, or the window if that is smaller.
        const std::size_t want = std::min(window, std::max(needed, have * 2));
        const std::size_t got = file.readAt(have, bytes.get() + have, want - have);
        have += got;
        // Without this exit a read that yields nothing would repeat forever, since neither count
        // would change. The bytes gathered so far are still parsed.
        if (got == 0)
            break;
        needed = exifBytesNeeded(bytes.get(), have);
    }
    return toDateTime(parseExifDate(bytes.get(), have));
}

QSize pixelSizeFrom(FileByteSource& file, const QString& path)
{
    if (!file.isOpen())
        return {0, 0};
    if (isHeifByName(path)) {
        const HeifSize size = readHeifSize(file);
        return toQSize(size.width, size.height);
    }
    const ImageHeaderInfo header = readImageHeader(file);
    if (!header.valid)
        return {0, 0};
    // A quarter turn swaps the sides: 4000 by 3000 in the header is reported as 3000 by 4000.
    return header.quarterTurn ? toQSize(header.height, header.width) : toQSize(header.width, header.height);
}
} // namespace

std::optional<QDateTime> readExifTakenAtFromBytes(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const auto size = std::size_t(bytes.size());
    if (looksLikeHeif(data, size)) {
        MemoryByteSource source(data, size);
        return toDateTime(readHeifExifDate(source));
    }
    return toDateTime(parseExifDate(data, size));
}

std::optional<QDateTime> readExifTakenAtSync(const QString& path)
{
    FileByteSource file(path);
    return exifFrom(file);
}

PhotoFileFacts readPhotoFileFactsSync(const QString& path)
{
    FileByteSource file(path);
    PhotoFileFacts facts;
    // A file that does not open returns the facts as default-constructed.
    if (!file.isOpen())
        return facts;
    // Both helpers work on the one open source, so the file is opened once for date and size.
    facts.exifTakenAt = exifFrom(file);
    facts.pixelSize = pixelSizeFrom(file, path);
    facts.modified = QDateTime::fromMSecsSinceEpoch(file.modifiedMs());
    return facts;
}

QCoro::Task<std::optional<QDateTime>> readExifTakenAt(QString path)
{
    // Named future and result: GCC 12 mishandles temporaries around co_await.
    QFuture<std::optional<QDateTime>> future = QtConcurrent::run(&readExifTakenAtSync, path);
    const std::optional<QDateTime> result = co_await future;
    co_return result;
}

QDateTime resolvePhotoTakenAt(const QDateTime& fallback, const std::optional<QDateTime>& deviceTakenAt,
    const std::optional<QDateTime>& exifTakenAt)
{
    // Exif comes before the device date, and the first valid candidate from kMinimumPlausibleYear
    // on wins. The fallback gets no such check, so an invalid one is returned as it is.
    for (const auto* candidate : {&exifTakenAt, &deviceTakenAt}) {
        if (*candidate && candidate->value().isValid() && candidate->value().date().year() >= kMinimumPlausibleYear)
            return candidate->value();
    }
    return fallback;
}

QSize readHeifPixelSize(const QByteArray& metaBox)
{
    const HeifSize size
        = parseHeifMetaSize(reinterpret_cast<const std::uint8_t*>(metaBox.constData()), std::size_t(metaBox.size()));
    return toQSize(size.width, size.height);
}

QSize readHeifPixelSizeFromFileSync(const QString& path)
{
    FileByteSource file(path);
    if (!file.isOpen())
        return {0, 0};
    const HeifSize size = readHeifSize(file);
    return toQSize(size.width, size.height);
}

QCoro::Task<QSize> readHeifPixelSizeFromFile(QString path)
{
    QFuture<QSize> future = QtConcurrent::run(&readHeifPixelSizeFromFileSync, path);
    const QSize result = co_await future;
    co_return result;
}

QSize resolvePhotoPixelSizeSync(const QString& path)
{
    FileByteSource file(path);
    return pixelSizeFrom(file, path);
}

QCoro::Task<QSize> resolvePhotoPixelSize(QString path)
{
    QFuture<QSize> future = QtConcurrent::run(&resolvePhotoPixelSizeSync, path);
    const QSize result = co_await future;
    co_return result;
}

bool isPixelSizeReadable(const QString& path)
{
    // Only the name is consulted and the file need not exist. HEIF names answer false here,
    // although resolvePhotoPixelSizeSync handles them through its own branch.
    const ImageExtension* extension = imageExtensionOf(path);
    return extension && extension->sizeReader == SizeReader::Header;
}

bool rotationTransposes(int degrees)
{
    // Division drops the remainder, so 135 counts as one quarter turn. Comparing with zero also
    // covers negative angles: -90 leaves -1, which still transposes.
    return (degrees / 90) % 2 != 0;
}

std::optional<double> aspectRatioWithRotation(std::optional<int> width, std::optional<int> height, int degrees)
{
    if (!width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    // Both sides are positive by now, so neither division meets a zero. 4000 by 3000 gives about
    // 1.333, and 0.75 when turned by 90 degrees.
    const double ratio = double(*width) / double(*height);
    return rotationTransposes(degrees) ? 1.0 / ratio : ratio;
}

} // namespace velmora
