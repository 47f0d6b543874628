/*
 * Checks the readers that take pixel size and capture date from photo files, mostly on small files
 * assembled byte by byte. The size tests write a file into a temporary folder, resolve its size
 * from the header and expect 0 x 0 when none can be found. Further tests cover the plain rules for
 * extensions, rotation and the choice between candidate dates. The asynchronous forms are held to
 * the answers of the synchronous ones.
 */
#include "core/photo/photo_metadata_readers.h"
#include "photo_bytes.h"
#include "support/temp_files.h"
#include "support/test_async.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {
// Each test gets its own temporary folder, removed with the fixture. Reusing a file name within a
// test replaces the earlier file.
class PixelSize : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) { return writeFile(m_dir.filePath(name), bytes); }
    QString save(const QString& name, const char* format, QSize size)
    {
        // A new QImage has undefined pixels, so it is filled before saving.
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    QTemporaryDir m_dir;
};

// Builds a TIFF block with one entry, the EXIF orientation tag 0x0112 of type SHORT. The value is
// written big-endian and has to agree with the byte order chosen by the first argument of
// buildTiff.
QByteArray orientationTiff(std::uint16_t value)
{
    return buildTiff(false, {TiffEntry{0x0112, 3, be16(value)}});
}
} // namespace

TEST_F(PixelSize, JpegOrientationSwapsForQuarterTurns)
{
    for (std::uint16_t o = 1; o <= 8; ++o) {
        const QString path
            = write(QStringLiteral("o%1.jpg").arg(o), jpeg(exifSegment(orientationTiff(o)) + sof0(600, 450)));
        // Orientations 5 to 8 include a quarter turn, so the stored 600 x 450 is reported as 450 x
        // 600; 1 to 4 only mirror or turn by 180 degrees and keep it.
        EXPECT_EQ(resolvePhotoPixelSizeSync(path), o >= 5 ? QSize(450, 600) : QSize(600, 450)) << o;
    }
    // Progressive frames, segments after a large APP2, and fill bytes are walked.
    const QByteArray progressive = jpegSegment(0xC2, QByteArray(1, 8) + be16(30) + be16(40) + QByteArray(4, 1));
    EXPECT_EQ(resolvePhotoPixelSizeSync(
                  write("p.jpg", jpeg(jpegSegment(0xE2, QByteArray(60000, 0)) + QByteArray("\xFF", 1) + progressive))),
        QSize(40, 30));
    // DHT (0xC4) is not a frame header.
    EXPECT_EQ(resolvePhotoPixelSizeSync(write("h.jpg", jpeg(jpegSegment(0xC4, QByteArray(20, 1)) + sof0(9, 7)))),
        QSize(9, 7));
}

// Stray bytes between segments (a broken maker note) are skipped to the next
// marker, as libjpeg does; fill bytes before a marker too.
TEST_F(PixelSize, StrayBytesBetweenSegmentsAreSkipped)
{
    // Orientation 6 swaps the sides, so the expected 48 x 64 also proves that the EXIF data read
    // before the stray bytes still applies.
    const QByteArray exif = exifSegment(orientationTiff(6));
    for (const QByteArray& between : {QByteArray("abc"), QByteArray(3000, '\x01'), QByteArray("\xFF\xFF\xFF")}) {
        EXPECT_EQ(resolvePhotoPixelSizeSync(write("stray.jpg", jpeg(exif + between + sof0(64, 48)))), QSize(48, 64))
            << between.size();
    }
}

TEST_F(PixelSize, BrokenJpegsGiveZero)
{
    EXPECT_EQ(resolvePhotoPixelSizeSync(write("nosof.jpg", jpeg(exifSegment(orientationTiff(6))))), QSize(0, 0));
    // A height of 0 makes the whole size 0 x 0; the valid width isn't reported alone.
    EXPECT_EQ(resolvePhotoPixelSizeSync(write("zero.jpg", jpeg(sof0(200, 0)))), QSize(0, 0));
    const QByteArray good = jpeg(sof0(64, 48));
    // The width ends 9 bytes after the start of the frame marker: 2 for the marker, 2 for the
    // length, 1 for precision, 2 for height and 2 for width. Each shorter prefix therefore lacks
    // at least the last width byte.
    for (qsizetype n = 0; n < good.indexOf("\xFF\xC0") + 9; ++n)
        EXPECT_EQ(resolvePhotoPixelSizeSync(write("t.jpg", good.left(n))), QSize(0, 0)) << n;
    EXPECT_EQ(resolvePhotoPixelSizeSync(m_dir.filePath("missing.jpg")), QSize(0, 0));
    EXPECT_EQ(resolvePhotoPixelSizeSync(m_dir.path()), QSize(0, 0));
}

TEST_F(PixelSize, AgreesWithQtOnOtherFormats)
{
    const struct {
        const char* name;
        const char* format;
    } formats[] = {{"a.png", "PNG"}, {"a.bmp", "BMP"}, {"a.webp", "WEBP"}, {"a.jpg", "JPEG"}};
    for (const auto& f : formats) {
        // 300 and 1201 don't fit in one byte, so a reader that drops the high byte or swaps the
        // sides fails here.
        for (const QSize size : {QSize(1, 1), QSize(37, 5), QSize(300, 1201)}) {
            const QString path = save(QString::fromLatin1(f.name), f.format, size);
            EXPECT_EQ(resolvePhotoPixelSizeSync(path), size) << f.name << " " << size.width();
        }
    }
    // Content decides, not the extension.
    save(QStringLiteral("real.png"), "PNG", QSize(12, 34));
    QFile::rename(m_dir.filePath("real.png"), m_dir.filePath("fake.jpg"));
    EXPECT_EQ(resolvePhotoPixelSizeSync(m_dir.filePath("fake.jpg")), QSize(12, 34));
    // GIF (Qt reads but does not write it), lossless WebP and a top-down BMP.
    const QByteArray gif = QByteArray("GIF89a", 6) + le16(300) + le16(2) + QByteArray("\0\0\0\x3B", 4);
    EXPECT_EQ(resolvePhotoPixelSizeSync(write("g.gif", gif)), QSize(300, 2));
    // Lossless WebP packs width - 1 and height - 1 into 14 bits each after the 0x2F signature
    // byte. For 9 x 4 that is 8 in the low bits and 3 shifted up by 14.
    const QByteArray vp8l
        = QByteArray("RIFF\0\0\0\0WEBPVP8L\0\0\0\0\x2F", 21) + le32((9 - 1) | (4 - 1) << 14) + QByteArray(8, 0);
    EXPECT_EQ(resolvePhotoPixelSizeSync(write("l.webp", vp8l)), QSize(9, 4));
    // A negative BMP height marks rows stored from the top down. The size must use its absolute
    // value, so -3 is reported as 3.
    const QByteArray bmp
        = QByteArray("BM", 2) + QByteArray(12, 0) + le32(40) + le32(7) + le32(std::uint32_t(-3)) + QByteArray(20, 0);
    EXPECT_EQ(resolvePhotoPixelSizeSync(write("td.bmp", bmp)), QSize(7, 3));
    // TIFF is not covered by the header reader.
    EXPECT_EQ(resolvePhotoPixelSizeSync(write("a.tif", buildTiff(true, {}))), QSize(0, 0));
    // The asynchronous form answers the same.
    EXPECT_EQ(await(resolvePhotoPixelSize(m_dir.filePath("fake.jpg"))), QSize(12, 34));
}

TEST(PixelSizeRules, IsPixelSizeReadable)
{
    // Case doesn't matter, and a bare ".jpg" counts as having the extension.
    for (const char* path : {"a.jpg", "a.JPEG", "/x/y.Png", "b.gif", "c.webp", "d.BMP", ".jpg"})
        EXPECT_TRUE(isPixelSizeReadable(QString::fromUtf8(path))) << path;
    // Just the text after the last dot of the file name counts: a dot in a folder name doesn't
    // help, and "a.jpg.bak" is judged by "bak".
    for (const char* path : {"a.tif", "a.tiff", "a.heic", "a.HEIF", "jpg", "", "/dir.jpg/file", "a.jpg.bak", "a."})
        EXPECT_FALSE(isPixelSizeReadable(QString::fromUtf8(path))) << path;
}

TEST(PixelSizeRules, RotationHelpers)
{
    // Odd multiples of 90 swap the sides, in either direction and beyond a full turn: 450 is 360 +
    // 90. Nearby angles such as 89 aren't rounded to a quarter turn.
    for (int degrees : {90, 270, -90, -270, 450})
        EXPECT_TRUE(rotationTransposes(degrees)) << degrees;
    for (int degrees : {0, 180, -180, 360, 45, 89, -89})
        EXPECT_FALSE(rotationTransposes(degrees)) << degrees;
    EXPECT_DOUBLE_EQ(*aspectRatioWithRotation(400, 200, 0), 2.0);
    // A quarter turn makes 400 x 200 into 200 x 400, hence 0.5.
    EXPECT_DOUBLE_EQ(*aspectRatioWithRotation(400, 200, 90), 0.5);
    EXPECT_DOUBLE_EQ(*aspectRatioWithRotation(400, 200, -90), 0.5);
    EXPECT_DOUBLE_EQ(*aspectRatioWithRotation(400, 200, 180), 2.0);
    // A missing, zero or negative side gives no ratio, which also keeps a division by zero out of
    // the result.
    EXPECT_FALSE(aspectRatioWithRotation(std::nullopt, 200, 0));
    EXPECT_FALSE(aspectRatioWithRotation(400, std::nullopt, 0));
    EXPECT_FALSE(aspectRatioWithRotation(0, 200, 0));
    EXPECT_FALSE(aspectRatioWithRotation(400, -1, 90));
}

TEST(TakenAtResolution, FirstPlausibleCandidateElseFallback)
{
    const QDateTime fallback(QDate(2024, 3, 3), QTime(3, 3), Qt::LocalTime);
    const QDateTime exif(QDate(2020, 1, 1), QTime(1, 0), Qt::LocalTime);
    const QDateTime device(QDate(2021, 1, 1), QTime(1, 0), Qt::LocalTime);
    // The last second before the limit; the next value sits exactly on it and is accepted, so
    // plausible dates start at 1990-01-01 00:00 local time.
    const QDateTime old(QDate(1989, 12, 31), QTime(23, 59, 59), Qt::LocalTime);
    const QDateTime edge(QDate(1990, 1, 1), QTime(0, 0), Qt::LocalTime);
    // Arguments run from fallback to EXIF, the reverse of their priority: EXIF wins, then the
    // device date, then the fallback, which is returned without needing another candidate.
    EXPECT_EQ(resolvePhotoTakenAt(fallback, device, exif), exif);
    EXPECT_EQ(resolvePhotoTakenAt(fallback, device, std::nullopt), device);
    EXPECT_EQ(resolvePhotoTakenAt(fallback, device, old), device);
    EXPECT_EQ(resolvePhotoTakenAt(fallback, old, old), fallback);
    EXPECT_EQ(resolvePhotoTakenAt(fallback, std::nullopt, edge), edge);
    EXPECT_EQ(resolvePhotoTakenAt(fallback), fallback);
}

TEST(ExifReaderAsync, SameAnswerAsSync)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir.filePath("d.jpg"),
        jpeg(exifSegment(buildTiff(true, {asciiEntry(0x0132, "2022:02:22 22:22:22")})) + sof0(1, 1)));
    EXPECT_EQ(await(readExifTakenAt(path)), readExifTakenAtSync(path));
    // Without this check the comparison above would also pass if both forms found no date.
    EXPECT_TRUE(readExifTakenAtSync(path));
    EXPECT_FALSE(await(readExifTakenAt(dir.filePath("none.jpg"))));
}
