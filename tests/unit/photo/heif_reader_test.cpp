#include "core/photo/photo_metadata_readers.h"
#include "photo_bytes.h"
#include "support/temp_files.h"
#include "support/test_async.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {
QByteArray pitm(std::uint16_t id)
{
    return fullBox("pitm", 0, 0, be16(id));
}

QByteArray iprp(const QByteArray& properties, const QByteArray& associations)
{
    return box("iprp", box("ipco", properties) + associations);
}

// Primary item 1 with a thumbnail item 2 whose ispe comes first.
QByteArray phoneMeta(std::uint8_t quarterTurns)
{
    const QByteArray properties = ispe(320, 240) + ispe(4032, 3024) + irot(quarterTurns);
    return metaBox(fullBox("hdlr", 0, 0, QByteArray(4, 0) + "pict" + QByteArray(13, 0)) + pitm(1)
        + iprp(properties, ipma({{2, {1}}, {1, {2, 3}}})));
}

class HeifFiles : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) { return writeFile(m_dir.filePath(name), bytes); }
    QTemporaryDir m_dir;
};
} // namespace

TEST(HeifReader, PrimaryItemSizeWithRotation)
{
    EXPECT_EQ(readHeifPixelSize(phoneMeta(1)), QSize(3024, 4032));
    EXPECT_EQ(readHeifPixelSize(phoneMeta(3)), QSize(3024, 4032));
    EXPECT_EQ(readHeifPixelSize(phoneMeta(2)), QSize(4032, 3024));
    EXPECT_EQ(readHeifPixelSize(phoneMeta(0)), QSize(4032, 3024));
}

TEST(HeifReader, FallsBackToLargestIspe)
{
    const QByteArray properties = ispe(320, 240) + ispe(1000, 500) + ispe(500, 1000) + irot(1);
    // No pitm: the largest ispe (first of equal areas), without rotation.
    EXPECT_EQ(readHeifPixelSize(metaBox(iprp(properties, ipma({{1, {3, 4}}})))), QSize(1000, 500));
    // The primary item has no ispe of its own.
    EXPECT_EQ(readHeifPixelSize(metaBox(pitm(1) + iprp(properties, ipma({{1, {4}}})))), QSize(1000, 500));
    // The primary item is not listed in ipma.
    EXPECT_EQ(readHeifPixelSize(metaBox(pitm(9) + iprp(properties, ipma({{1, {2}}})))), QSize(1000, 500));
    // Property numbers 0 and past the end are skipped.
    EXPECT_EQ(readHeifPixelSize(metaBox(pitm(1) + iprp(properties, ipma({{1, {0, 9, 1}}})))), QSize(320, 240));
    // No ispe at all, no ipco, no iprp.
    EXPECT_EQ(readHeifPixelSize(metaBox(pitm(1) + iprp(irot(1), ipma({{1, {1}}})))), QSize(0, 0));
    EXPECT_EQ(readHeifPixelSize(metaBox(pitm(1) + box("iprp", ipma({{1, {1}}})))), QSize(0, 0));
    EXPECT_EQ(readHeifPixelSize(metaBox(pitm(1))), QSize(0, 0));
    EXPECT_EQ(readHeifPixelSize(QByteArray()), QSize(0, 0));
}

TEST(HeifReader, WideAssociationsAndLongIds)
{
    // ipma version 1 (32-bit item ids) with flag 1 (16-bit associations), pitm version 1.
    const QByteArray properties = ispe(10, 20) + ispe(640, 480);
    const QByteArray table = fullBox("ipma", 1, 1, be32(1) + be32(70000) + QByteArray(1, 1) + be16(0x8002));
    const QByteArray meta = metaBox(fullBox("pitm", 1, 0, be32(70000)) + iprp(properties, table));
    EXPECT_EQ(readHeifPixelSize(meta), QSize(640, 480));
}

TEST(HeifReader, TruncatedMetaNeverCrashes)
{
    const QByteArray meta = phoneMeta(1);
    for (qsizetype n = 0; n < meta.size(); ++n) {
        const QSize size = readHeifPixelSize(meta.left(n));
        EXPECT_TRUE(
            size == QSize(0, 0) || size == QSize(320, 240) || size == QSize(3024, 4032) || size == QSize(4032, 3024))
            << n << " " << size.width() << "x" << size.height();
    }
}

TEST_F(HeifFiles, FindsMetaByTopLevelBoxes)
{
    EXPECT_EQ(readHeifPixelSizeFromFileSync(write("a.heic", heifFile(phoneMeta(1)))), QSize(3024, 4032));
    // A 64-bit box size before meta.
    const QByteArray large = be32(1) + QByteArray("free", 4) + be32(0) + be32(24) + QByteArray(8, 0);
    EXPECT_EQ(readHeifPixelSizeFromFileSync(write("b.heic", large + heifFile(phoneMeta(0)))), QSize(4032, 3024));
    // meta after the image data and before a vendor box, as phones write it:
    // mdat is stepped over by its size.
    const QByteArray late
        = box("ftyp", "heic") + box("mdat", QByteArray(64, 0)) + phoneMeta(0) + box("mpvd", QByteArray(16, 0));
    EXPECT_EQ(readHeifPixelSizeFromFileSync(write("c.heic", late)), QSize(4032, 3024));
    // 64-bit sizes above 2^31 - 1 are malformed.
    const QByteArray huge = be32(1) + QByteArray("free", 4) + be32(0) + be32(0x80000000u) + phoneMeta(0);
    EXPECT_EQ(readHeifPixelSizeFromFileSync(write("d.heic", huge)), QSize(0, 0));
    // A box larger than the file, an empty file, a missing file.
    EXPECT_EQ(readHeifPixelSizeFromFileSync(write("e.heic", be32(4096) + "ftypheic")), QSize(0, 0));
    EXPECT_EQ(readHeifPixelSizeFromFileSync(write("f.heic", QByteArray())), QSize(0, 0));
    EXPECT_EQ(readHeifPixelSizeFromFileSync(m_dir.filePath("none.heic")), QSize(0, 0));
    // The asynchronous form applies the same rules.
    EXPECT_EQ(await(readHeifPixelSizeFromFile(m_dir.filePath("a.heic"))), QSize(3024, 4032));
}

TEST_F(HeifFiles, ExtensionChoosesTheHeifReader)
{
    const QByteArray bytes = heifFile(phoneMeta(1));
    for (const char* name : {"x.heic", "x.HEIC", "x.Heif", "x.heif"})
        EXPECT_EQ(resolvePhotoPixelSizeSync(write(name, bytes)), QSize(3024, 4032)) << name;
    // Other extensions go to the header reader, which does not know HEIF.
    EXPECT_EQ(resolvePhotoPixelSizeSync(write("x.hif", bytes)), QSize(0, 0));
    EXPECT_EQ(resolvePhotoPixelSizeSync(write("x.jpg", bytes)), QSize(0, 0));
}
