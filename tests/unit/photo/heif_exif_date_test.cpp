// The EXIF date of HEIF files, read from their `Exif` item.
#include "core/photo/photo_metadata_readers.h"
#include "photo_bytes.h"
#include "support/temp_files.h"
#include "support/test_async.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace velmora;
using namespace velmora::testing;

namespace {
// EXIF date text carries no time zone, so the expected values are built in local time, the reading
// these tests hold the reader to.
QDateTime localTime(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

// DateTime 2021-05-01 10:00:00 in IFD0, DateTimeOriginal 2019-04-05 06:07:08 in the Exif IFD.
QByteArray datedTiff()
{
    // The two dates differ on purpose. A result of 2019-04-05 shows that the reader followed the
    // pointer into the Exif IFD, while 2021-05-01 would show that it stopped at IFD0.
    return exifDatedTiff("2021:05:01 10:00:00", "2019:04:05 06:07:08");
}
// The one answer for every readable file here; tests compare whole date-times with it, so it must
// change together with the text in datedTiff().
const QDateTime kOriginal = localTime(2019, 4, 5, 6, 7, 8);

// The Exif item inside the meta box's idat (construction method 1).
QByteArray buildWithIdat(const QByteArray& item, std::uint8_t method = 1, std::uint64_t lengthExtra = 0)
{
    // An extra of 1 makes the extent claim one byte more than idat holds. The mdat box follows, so
    // that byte still exists in the file and only a check against the end of idat can refuse it.
    const std::uint64_t length = std::uint64_t(item.size()) + lengthExtra;
    // The layout lists version, offset size, length size, base offset size and index size. Version
    // 1 is the lowest whose items have a construction method field. The extent starts at 0 because
    // method 1 counts from the start of the idat content, not of the file.
    const QByteArray ilocBox = iloc({1, 4, 4, 0, 0}, {{2, method, 0, {{0, length}}}});
    return box("ftyp", QByteArray("heic\0\0\0\0mif1heic", 16))
        + metaBox(iinf({infe(2, 1, "hvc1"), infe(2, 2, "Exif")}) + ilocBox + box("idat", item))
        + box("mdat", QByteArray(16, '\x55'));
}

class HeifExifDates : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) { return writeFile(m_dir.filePath(name), bytes); }
    QTemporaryDir m_dir;
};
} // namespace

TEST_F(HeifExifDates, ReadFromTheExifItemWhereverItLies)
{
    const QByteArray tiff = datedTiff();
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"iloc v0 after meta", heifWithExif({})},
        {"meta after mdat", heifWithExif({.metaFirst = false})},
        {"iloc v1 base offset only",
            heifWithExif({.ilocFor =
                              [](std::uint64_t at, std::uint64_t length) {
                                  // With an offset size of 0 the extent stores no offset at all,
                                  // so the item is found through its base offset alone.
                                  return iloc({1, 0, 4, 8, 0}, {{2, 0, at, {{0, length}}}});
                              }})},
        {"iloc v2, infe v3, 8-byte fields, index field",
            heifWithExif({.ilocFor =
                              [](std::uint64_t at, std::uint64_t length) {
                                  // Item id 70000 does not fit in 16 bits, which is why this case
                                  // needs both iloc version 2 and infe version 3.
                                  return iloc({2, 8, 8, 4, 4}, {{70000, 0, 0, {{at, length}}}});
                              },
                .infeVersion = 3,
                .itemId = 70000})},
        {"two extents joined",
            heifWithExif({.ilocFor =
                              [](std::uint64_t at, std::uint64_t length) {
                                  // The cut after 10 bytes falls between the prefix (a 4-byte
                                  // offset field and the 6 bytes of "Exif\0\0") and the TIFF
                                  // header, so neither extent gives a date alone; they must be
                                  // joined in order first.
                                  return iloc({}, {{2, 0, 0, {{at, 10}, {at + 10, length - 10}}}});
                              }})},
        {"length 0 runs to the end of the file",
            heifWithExif({.ilocFor =
                              [](std::uint64_t at, std::uint64_t) {
                                  return iloc({}, {{2, 0, 0, {{at, 0}}}});
                              }})},
        {"in idat", buildWithIdat(exifItem(tiff))},
        // Writers differ on the offset field: tolerated as real readers do.
        {"no prefix, offset 0", heifWithExif({.item = be32(0) + tiff})},
        {"prefix not counted", heifWithExif({.item = be32(0) + QByteArray("Exif\0\0", 6) + tiff})},
        {"offset past the item", heifWithExif({.item = be32(0xFFFFFFFFu) + QByteArray("Exif\0\0", 6) + tiff})},
        {"item at the cap", heifWithExif({.item = exifItem(tiff) + QByteArray(65536 - 10 - tiff.size(), '\0')})},
    };
    // Each file is read by path and from memory, so the two forms cannot drift apart.
    for (const Case& c : cases) {
        const QString path = write(QStringLiteral("dated.heic"), c.bytes);
        EXPECT_EQ(readExifTakenAtSync(path), kOriginal) << c.name;
        EXPECT_EQ(readExifTakenAtFromBytes(c.bytes), kOriginal) << c.name;
    }
}

TEST_F(HeifExifDates, MalformedOrOutOfBoundsItemsGiveNoDate)
{
    // Gives an ilocFor callback that bends a correct extent by shift and extra. Both are captured
    // by value because the inner lambda outlives this call.
    const auto extentAt = [](std::int64_t shift, std::int64_t extra) {
        return [shift, extra](std::uint64_t at, std::uint64_t length) {
            return iloc({}, {{2, 0, 0, {{at + std::uint64_t(shift), length + std::uint64_t(extra)}}}});
        };
    };
    const QByteArray tiff = datedTiff();
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"offset past the end of the file", heifWithExif({.ilocFor = extentAt(1 << 20, 0)})},
        {"length past the end of the file", heifWithExif({.ilocFor = extentAt(0, 1)})},
        // The date is in there, but an item this large is not read at all.
        {"item over the cap", heifWithExif({.item = exifItem(tiff) + QByteArray(65536, '\0')})},
        {"construction method 2", buildWithIdat(exifItem(tiff), 2)},
        {"extent past the end of idat", buildWithIdat(exifItem(tiff), 1, 1)},
        {"data in another file",
            heifWithExif({.ilocFor =
                              [](std::uint64_t at, std::uint64_t length) {
                                  // The extent itself is correct here, so the data reference is
                                  // the only reason to refuse the item.
                                  IlocItem item{2, 0, 0, {{at, length}}};
                                  item.dataReference = 1;
                                  return iloc({}, {item});
                              }})},
        {"field size 2",
            heifWithExif({.ilocFor =
                              [](std::uint64_t at, std::uint64_t length) {
                                  // The base offset field is 2 bytes wide, but iloc allows only
                                  // widths of 0, 4 and 8.
                                  return iloc({0, 4, 4, 2, 0}, {{2, 0, at, {{at, length}}}});
                              }})},
        {"iloc version 3",
            heifWithExif({.ilocFor =
                              [](std::uint64_t at, std::uint64_t length) {
                                  // The layout is otherwise ordinary; iloc versions stop at 2, so
                                  // the version number alone must rule the box out.
                                  return iloc({3, 4, 4, 0, 0}, {{2, 0, 0, {{at, length}}}});
                              }})},
        {"no item of type Exif", heifWithExif({.itemType = "mime"})},
        {"item id not in iloc", heifWithExif({.itemId = 9})},
        {"no TIFF header in the item", heifWithExif({.item = exifItem(QByteArray("XX*\0", 4) + tiff.mid(4))})},
        {"item shorter than its offset field", heifWithExif({.item = QByteArray("\0\0", 2)})},
    };
    for (const Case& c : cases) {
        const QString path = write(QStringLiteral("bad.heic"), c.bytes);
        EXPECT_EQ(readExifTakenAtSync(path), std::nullopt) << c.name;
        EXPECT_EQ(readExifTakenAtFromBytes(c.bytes), std::nullopt) << c.name;
    }
}

TEST_F(HeifExifDates, TruncatedFilesNeverCrash)
{
    // Both orders are cut because they break differently: with meta first, a cut can leave a
    // complete iloc pointing at missing data; with meta last, it loses the boxes that locate the
    // item.
    for (const bool metaFirst : {true, false}) {
        const QByteArray whole = heifWithExif({.metaFirst = metaFirst});
        for (qsizetype n = 0; n < whole.size(); ++n) {
            const auto date = readExifTakenAtFromBytes(whole.left(n));
            // No date is fine for a cut file, but a wrong one is not: falling back to the 2021
            // date of IFD0 would fail here.
            EXPECT_TRUE(!date || *date == kOriginal) << n;
        }
    }
}

// Every caller (the folder scan's metadata pass, the relink scan, the single
// file and passed-session reads) gets the date, chosen by content not name.
TEST_F(HeifExifDates, EveryReaderFormGivesTheDate)
{
    const QByteArray bytes = heifWithExif({});
    // The bytes are the same under all four names, so the .jpg one passes only if the content
    // picks the reader.
    for (const char* name : {"a.heic", "b.HEIF", "c.hif", "d.jpg"}) {
        const QString path = write(QString::fromLatin1(name), bytes);
        const PhotoFileFacts facts = readPhotoFileFactsSync(path);
        EXPECT_EQ(facts.exifTakenAt, kOriginal) << name;
        EXPECT_EQ(await(readExifTakenAt(path)), kOriginal) << name;
        EXPECT_EQ(resolvePhotoTakenAt(facts.modified, std::nullopt, facts.exifTakenAt), kOriginal) << name;
    }
    // Reads the a.heic that the loop above wrote.
    EXPECT_EQ(readPhotoFileFactsSync(m_dir.filePath(QStringLiteral("a.heic"))).pixelSize, QSize(4032, 3024));
    // An EXIF year before 1990 leaves the file's time in charge.
    const QByteArray old
        = heifWithExif({.item = exifItem(buildTiff(true, {asciiEntry(0x0132, "1985:01:01 00:00:00")}))});
    const PhotoFileFacts facts = readPhotoFileFactsSync(write(QStringLiteral("old.heic"), old));
    // The reader still reports 1985 as found. Only resolvePhotoTakenAt applies the year limit, so
    // the rule must not move into the reader.
    EXPECT_EQ(facts.exifTakenAt, localTime(1985, 1, 1));
    EXPECT_EQ(resolvePhotoTakenAt(facts.modified, std::nullopt, facts.exifTakenAt), facts.modified);
}
