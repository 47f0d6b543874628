#include "core/photo/photo_metadata_readers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

QByteArray sizedBox(const char* type, quint32 size)
{
    QByteArray out(8, '\0');
    qToBigEndian(size, out.data());
    out.replace(4, 4, type, 4);
    return out;
}

// A JPEG start followed by nothing but fill bytes.
QByteArray fillByteJpeg(qsizetype size)
{
    QByteArray bytes(size, char(0xFF));
    bytes[1] = char(0xD8);
    return bytes;
}

// A JPEG of empty comment segments, four bytes each.
QByteArray tinySegmentJpeg(qsizetype size)
{
    QByteArray bytes("\xFF\xD8", 2);
    bytes.reserve(size);
    while (bytes.size() + 4 <= size)
        bytes.append("\xFF\xFE\x00\x02", 4);
    return bytes;
}

// A HEIF brand box and then eight-byte boxes, none of them the meta box.
QByteArray tinyBoxHeif(qsizetype size)
{
    QByteArray bytes = sizedBox("ftyp", 16) + QByteArray("heic\0\0\0\0", 8);
    bytes.reserve(size);
    const QByteArray free = sizedBox("free", 8);
    while (bytes.size() + 8 <= size)
        bytes.append(free);
    return bytes;
}

} // namespace

// Crafted files meant to make a reader walk them byte by byte are answered
// (with nothing) quickly: the walk is capped however large the file.
TEST(CraftedFiles, AreAnsweredQuicklyWithNothing)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"fill.jpg", fillByteJpeg(16 << 20)},
        {"segments.jpg", tinySegmentJpeg(16 << 20)},
        {"boxes.heic", tinyBoxHeif(64 << 20)},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        file.close();
        QElapsedTimer timer;
        timer.start();
        const PhotoFileFacts facts = readPhotoFileFactsSync(path);
        const qint64 ms = timer.elapsed();
        EXPECT_EQ(facts.pixelSize.width(), 0) << c.name;
        EXPECT_FALSE(facts.exifTakenAt.has_value()) << c.name;
        // Far above what a capped walk needs on any machine, far below an uncapped one.
        EXPECT_LT(ms, 100) << c.name;
    }
}
