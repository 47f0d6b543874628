#include "core/photo/photo_metadata_readers.h"
#include "photo_bytes.h"
#include "support/temp_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {
constexpr std::uint16_t kDateTime = 0x0132;
constexpr std::uint16_t kDateTimeOriginal = 0x9003;

QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

QByteArray jpegWithDates(const QByteArray& plain, const QByteArray& original)
{
    QList<TiffEntry> ifd0, exif;
    if (!plain.isNull())
        ifd0 << asciiEntry(kDateTime, plain);
    if (!original.isNull())
        exif << asciiEntry(kDateTimeOriginal, original);
    return jpeg(exifSegment(buildTiff(false, ifd0, exif)) + sof0(640, 480));
}
} // namespace

TEST(ExifReader, PrefersDateTimeOriginalOverDateTime)
{
    for (bool little : {true, false}) {
        const QByteArray tiff = buildTiff(little, {asciiEntry(kDateTime, "2021:05:01 10:00:00")},
            {asciiEntry(kDateTimeOriginal, "2020:12:24 18:30:05")});
        EXPECT_EQ(readExifTakenAtFromBytes(jpeg(exifSegment(tiff))), local(2020, 12, 24, 18, 30, 5)) << little;
        EXPECT_EQ(readExifTakenAtFromBytes(tiff), local(2020, 12, 24, 18, 30, 5)) << "bare TIFF " << little;
    }
    EXPECT_EQ(readExifTakenAtFromBytes(jpegWithDates("2021:05:01 10:00:00", QByteArray())), local(2021, 5, 1, 10));
}

TEST(ExifReader, DateTextRules)
{
    struct Case {
        const char* text;
        std::optional<QDateTime> expected;
    };
    const Case cases[] = {
        {"0000:00:00 00:00:00", std::nullopt}, // month 0
        {"1985:06:15 12:00:00", local(1985, 6, 15, 12)}, // read; the resolution rule rejects it
        {"2019:07:04   :  :  ", local(2019, 7, 4)}, // blank time reads as midnight
        {"2019:07:04   :30:15", local(2019, 7, 4, 0, 30, 15)}, // only the blank field is 0
        {"2019-07-04T08:09:10Z", local(2019, 7, 4, 8, 9, 10)}, // separators are not checked
        {"2019:02:30 08:00:00", local(2019, 3, 2, 8)}, // day rolls over into March
        {"2019:13:01 08:00:00", std::nullopt}, {"2019:12:32 08:00:00", std::nullopt},
        {"2019:12:01 24:00:00", std::nullopt}, {"2019:12:01 23:60:00", std::nullopt},
        {"2019:12:01 23:59:60", std::nullopt}, {"    :  :     :  :  ", std::nullopt},
        {"2019:12:0", std::nullopt}, // shorter than 19 bytes
    };
    for (const Case& c : cases)
        EXPECT_EQ(readExifTakenAtFromBytes(jpegWithDates(QByteArray(), c.text)), c.expected) << c.text;
}

TEST(ExifReader, UnreadableStructuresGiveNoDate)
{
    const QByteArray good = jpegWithDates(QByteArray(), "2020:01:02 03:04:05");
    ASSERT_TRUE(readExifTakenAtFromBytes(good));
    EXPECT_FALSE(readExifTakenAtFromBytes(QByteArray()));
    EXPECT_FALSE(readExifTakenAtFromBytes(QByteArray("\xFF\xD8\xFF", 3)));
    EXPECT_FALSE(readExifTakenAtFromBytes(QByteArray("GIF89a....")));
    // Every truncation of a good file answers without crashing, and never a different date.
    for (qsizetype n = 0; n < good.size(); ++n) {
        const auto date = readExifTakenAtFromBytes(good.left(n));
        if (date) {
            EXPECT_EQ(*date, local(2020, 1, 2, 3, 4, 5));
        }
    }
    // An APP1 segment that claims to run past the buffer gives no date.
    QByteArray cut = good;
    cut.truncate(good.indexOf("\xFF\xC0"));
    EXPECT_FALSE(readExifTakenAtFromBytes(cut.left(cut.size() - 1)));
    // Start of scan ends the walk: an Exif segment after it is not read.
    const QByteArray late = QByteArray("\xFF\xD8", 2) + jpegSegment(0xDA, QByteArray(4, '\0'))
        + exifSegment(buildTiff(true, {asciiEntry(kDateTime, "2020:01:02 03:04:05")}));
    EXPECT_FALSE(readExifTakenAtFromBytes(late));
}

TEST(ExifReader, SkipsOtherSegmentsAndNonExifApp1)
{
    const QByteArray xmp = jpegSegment(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0<x/>", 33));
    const QByteArray jfif = jpegSegment(0xE0, QByteArray("JFIF\0\1\1\0\0\1\0\1\0\0", 14));
    const QByteArray exif = exifSegment(buildTiff(true, {asciiEntry(kDateTime, "2010:10:10 10:10:10")}));
    EXPECT_EQ(readExifTakenAtFromBytes(jpeg(jfif + xmp + exif)), local(2010, 10, 10, 10, 10, 10));
    // Only the first Exif segment counts.
    const QByteArray second = exifSegment(buildTiff(true, {asciiEntry(kDateTime, "2011:11:11 11:11:11")}));
    EXPECT_EQ(readExifTakenAtFromBytes(jpeg(exif + second)), local(2010, 10, 10, 10, 10, 10));
}

TEST(ExifReader, IfdWalkLimits)
{
    // A later entry of the same tag replaces an earlier one; a non-ASCII type is ignored.
    const QByteArray tiff = buildTiff(true,
        {asciiEntry(kDateTime, "2001:01:01 00:00:00"), TiffEntry{kDateTime, 7, QByteArray("2002:02:02 00:00:00", 20)},
            asciiEntry(kDateTime, "2003:03:03 00:00:00")});
    EXPECT_EQ(readExifTakenAtFromBytes(tiff), local(2003, 3, 3));

    // An Exif IFD pointing at itself is walked at depths 0..2 only and ends.
    QByteArray loop = QByteArray("II*\0\x08\0\0\0", 8) + le16(2) + le16(0x8769) + le16(4) + le32(1) + le32(8)
        + le16(kDateTimeOriginal) + le16(2) + le32(20) + le32(8 + 2 + 24 + 4) + le32(0) + "2015:05:05 05:05:05"
        + QByteArray(1, '\0');
    EXPECT_EQ(readExifTakenAtFromBytes(loop), local(2015, 5, 5, 5, 5, 5));

    // Thousands of entries that all point back at their own IFD: the walk
    // must end (depth alone would allow entries^3 steps) and still find the date.
    const int n = 5000;
    QByteArray flood = QByteArray("II*\0\x08\0\0\0", 8) + le16(n + 1);
    for (int i = 0; i < n; ++i)
        flood += le16(0x8769) + le16(4) + le32(1) + le32(8);
    const std::uint32_t textAt = 8 + 2 + 12 * (n + 1) + 4;
    flood += le16(kDateTimeOriginal) + le16(2) + le32(20) + le32(textAt) + le32(0) + "2017:07:07 07:07:07"
        + QByteArray(1, '\0');
    EXPECT_EQ(readExifTakenAtFromBytes(flood), local(2017, 7, 7, 7, 7, 7));

    // The next-IFD link is never followed.
    QByteArray linked = buildTiff(true, {asciiEntry(0x010F, "Maker")});
    const std::uint32_t ifd1 = std::uint32_t(linked.size());
    linked.replace(8 + 2 + 12, 4, le32(ifd1));
    linked += le16(1) + le16(kDateTime) + le16(2) + le32(20) + le32(ifd1 + 18) + le32(0) + "2016:06:06 06:06:06"
        + QByteArray(1, '\0');
    EXPECT_FALSE(readExifTakenAtFromBytes(linked));

    // A date text of 4 bytes or fewer sits in the value field itself, and is too short to be read.
    EXPECT_FALSE(readExifTakenAtFromBytes(buildTiff(true, {TiffEntry{kDateTime, 2, QByteArray("2016", 4)}})));
}

TEST(ExifReader, FileFormReadsOnlyTheFirst128KiB)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray exif = exifSegment(buildTiff(true, {asciiEntry(kDateTime, "2018:08:08 08:08:08")}));
    auto write = [&](const QString& name, const QByteArray& bytes) { return writeFile(dir.filePath(name), bytes); };
    // Padding segments push the Exif segment so it ends just inside / just past the window.
    const QByteArray pad = jpegSegment(0xE2, QByteArray(65000, 'p'));
    QByteArray prefix = QByteArray("\xFF\xD8", 2) + pad + pad;
    const qsizetype room = kExifReadWindow - prefix.size() - exif.size();
    ASSERT_GT(room, 4);
    const QByteArray filler = jpegSegment(0xE3, QByteArray(room - 4, 'f'));
    const QString inside
        = write(QStringLiteral("inside.jpg"), prefix + filler + exif + sof0(8, 8) + QByteArray(4096, 0));
    const QString outside = write(QStringLiteral("outside.jpg"),
        prefix + filler + QByteArray("\xFF\xE4\x00\x03x", 5) + exif + QByteArray(4096, 0));
    EXPECT_EQ(readExifTakenAtSync(inside), local(2018, 8, 8, 8, 8, 8));
    EXPECT_FALSE(readExifTakenAtSync(outside));
    EXPECT_FALSE(readExifTakenAtSync(dir.filePath(QStringLiteral("missing.jpg"))));
    EXPECT_FALSE(readExifTakenAtSync(dir.path())); // a folder
    EXPECT_FALSE(readExifTakenAtSync(QString()));
}
