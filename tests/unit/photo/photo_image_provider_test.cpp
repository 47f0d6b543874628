#include "core/photo/photo_image_provider.h"
#include "photo_bytes.h"
#include "support/temp_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickTextureFactory>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {
// A JPEG whose stored pixels are 40 x 20 (left half red, right half blue),
// tagged with the given EXIF orientation.
QByteArray orientedJpeg(std::uint16_t orientation)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    const QByteArray app1 = exifSegment(buildTiff(false, {TiffEntry{0x0112, 3, be16(orientation)}}));
    return bytes.left(2) + app1 + bytes.mid(2);
}

QImage request(PhotoImageProvider& provider, const QString& path, QSize size, QString* error = nullptr)
{
    const QUrl url = PhotoImageProvider::urlFor(path);
    std::unique_ptr<QQuickImageResponse> response(
        provider.requestImageResponse(url.toString().mid(QStringLiteral("image://photo/").size()), size));
    provider.waitForDone();
    if (error)
        *error = response->errorString();
    std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
    return factory ? factory->image() : QImage();
}

class PhotoImages : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) { return writeFile(m_dir.filePath(name), bytes); }
    QTemporaryDir m_dir;
    PhotoImageProvider m_provider;
};
} // namespace

TEST_F(PhotoImages, JpegComesUprightAtTheRequestedSize)
{
    const QString plain = write(QStringLiteral("plain 写真 #1%.jpg"), orientedJpeg(1));
    const QString turned = write(QStringLiteral("turned.jpg"), orientedJpeg(6));
    EXPECT_EQ(request(m_provider, plain, QSize()).size(), QSize(40, 20));
    EXPECT_EQ(request(m_provider, plain, QSize(20, 20)).size(), QSize(20, 10));
    EXPECT_EQ(request(m_provider, plain, QSize(400, 400)).size(), QSize(40, 20)); // never upscaled

    // Orientation 6: a quarter turn clockwise, so the red half ends up on top.
    const QImage upright = request(m_provider, turned, QSize());
    ASSERT_EQ(upright.size(), QSize(20, 40));
    EXPECT_GT(qRed(upright.pixel(10, 5)), 200);
    EXPECT_GT(qBlue(upright.pixel(10, 35)), 200);
    EXPECT_EQ(request(m_provider, turned, QSize(10, 20)).size(), QSize(10, 20));
    EXPECT_EQ(request(m_provider, turned, QSize(0, 10)).size(), QSize(5, 10));
}

TEST_F(PhotoImages, FailuresAnswerAnError)
{
    QString error;
    EXPECT_TRUE(request(m_provider, m_dir.filePath(QStringLiteral("missing.jpg")), QSize(), &error).isNull());
    EXPECT_FALSE(error.isEmpty());
    const QString broken = write(QStringLiteral("broken.heic"), box("ftyp", "heic") + box("mdat", QByteArray(16, 0)));
    EXPECT_TRUE(request(m_provider, broken, QSize(100, 100), &error).isNull());
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(PhotoImages, CacheIsBoundedAndCanBeCleared)
{
    const QString plain = write(QStringLiteral("p.jpg"), orientedJpeg(1));
    (void)request(m_provider, plain, QSize(20, 20));
    (void)request(m_provider, plain, QSize(20, 20));
    (void)request(m_provider, plain, QSize(10, 10));
    EXPECT_EQ(m_provider.cache().count(), 2);
    m_provider.clearCache();
    EXPECT_EQ(m_provider.cache().count(), 0);
    // A changed file is decoded again, not served from the cache.
    write(QStringLiteral("p.jpg"), orientedJpeg(6));
    EXPECT_EQ(request(m_provider, plain, QSize()).size(), QSize(20, 40));

    PhotoImageCache small(1000);
    small.insert(QStringLiteral("a"), QImage(10, 10, QImage::Format_RGB32)); // 400 bytes
    small.insert(QStringLiteral("b"), QImage(10, 10, QImage::Format_RGB32));
    small.insert(QStringLiteral("c"), QImage(10, 10, QImage::Format_RGB32));
    EXPECT_EQ(small.count(), 2);
    EXPECT_FALSE(small.find(QStringLiteral("a")));
}

TEST_F(PhotoImages, HeicAppliesItsOwnRotationOnce)
{
    const QString phone
        = QStringLiteral(VELMORA_SHARED_PHOTOS_DIR "/heif/exif-samples/heic/mobile/iphone_13_pro_max.HEIC");
    if (!QFile::exists(phone))
        GTEST_SKIP() << "shared photo fixtures not found";
    // Stored 4032 x 3024 with a 270-degree irot (and EXIF orientation 6): shown portrait.
    const QImage image = request(m_provider, phone, QSize(300, 400));
    EXPECT_EQ(image.size(), QSize(300, 400));
}

// The engine deletes responses it no longer wants (a cancelled request, a closed
// window) while their decodes still wait on the pool or run. Nothing may touch
// a deleted response afterwards, and a decode nobody waits for is skipped.
TEST(PhotoImageResponses, DeletedWhileDecodingIsSafe)
{
    QTemporaryDir dir;
    QStringList paths;
    QImage big(2400, 1600, QImage::Format_RGB32);
    big.fill(qRgb(90, 120, 150));
    for (int i = 0; i < 4; ++i) {
        paths << dir.filePath(QStringLiteral("big%1.jpg").arg(i));
        ASSERT_TRUE(big.save(paths.last(), "JPEG", 90));
    }
    const QString heic
        = QStringLiteral(VELMORA_SHARED_PHOTOS_DIR "/heif/exif-samples/heic/mobile/iphone_13_pro_max.HEIC");
    if (QFileInfo::exists(heic))
        paths << heic;

    for (int round = 0; round < 20; ++round) {
        PhotoImageProvider provider;
        for (int i = 0; i < 24; ++i) {
            const QUrl url = PhotoImageProvider::urlFor(paths[i % paths.size()]);
            delete provider.requestImageResponse(
                url.toString().mid(QStringLiteral("image://photo/").size()), QSize(800 + round, 600));
        }
        provider.waitForDone();
    }
    SUCCEED();
}

// The decoded-photo cache is sized for the screen: a few photos at display size.
TEST(PhotoImageCacheBudget, FollowsTheScreenWithinItsBounds)
{
    const struct {
        QSize pixels;
        qsizetype expected;
    } cases[] = {
        {{1200, 800}, velmora::PhotoImageCache::kMinBytes},
        {{2560, 1440}, qsizetype(2560) * 1440 * 4 * 6},
        {{5120, 2880}, velmora::PhotoImageCache::kMaxBytes},
        {{0, 0}, velmora::PhotoImageCache::kMinBytes},
    };
    for (const auto& c : cases)
        EXPECT_EQ(velmora::PhotoImageCache::budgetFor(c.pixels), c.expected) << c.pixels.width();
}
