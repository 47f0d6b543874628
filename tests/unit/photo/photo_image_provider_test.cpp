#include "core/photo/photo_image_provider.h"
#include "photo_bytes.h"
#include "photo_requests.h"
#include "support/temp_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickTextureFactory>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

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
    // A smaller request is scaled from the kept decode, not decoded again.
    EXPECT_EQ(request(m_provider, plain, QSize(10, 10)).size(), QSize(10, 5));
    EXPECT_EQ(m_provider.cache().count(), 1);
    EXPECT_EQ(m_provider.decodeCount(), 1);
    // A bigger one is not served from a smaller decode.
    EXPECT_EQ(request(m_provider, plain, QSize(30, 30)).size(), QSize(30, 15));
    EXPECT_EQ(m_provider.decodeCount(), 2);
    m_provider.clearCache();
    EXPECT_EQ(m_provider.cache().count(), 0);
    // A changed file is decoded again, not served from the cache.
    write(QStringLiteral("p.jpg"), orientedJpeg(6));
    EXPECT_EQ(request(m_provider, plain, QSize()).size(), QSize(20, 40));

    PhotoImageCache small(1000);
    const DecodedPhoto tile{QImage(10, 10, QImage::Format_RGB32), QSize(10, 10)}; // 400 bytes
    small.insert(QStringLiteral("a"), tile);
    small.insert(QStringLiteral("b"), tile);
    small.insert(QStringLiteral("c"), tile);
    EXPECT_EQ(small.count(), 2);
    EXPECT_FALSE(small.findCovering(QStringLiteral("a"), QSize()));
    EXPECT_TRUE(small.findCovering(QStringLiteral("c"), QSize(5, 5)));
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

namespace {
// Holds the provider's only decode thread until released, so what is queued
// behind it can be changed before it runs.
class PoolHold {
public:
    explicit PoolHold(QThreadPool& pool)
    {
        pool.start([this] {
            m_entered.release();
            m_release.acquire();
        });
        m_entered.acquire();
    }
    ~PoolHold() { release(); }
    void release()
    {
        if (!m_released) {
            m_released = true;
            m_release.release();
        }
    }

private:
    QSemaphore m_entered;
    QSemaphore m_release;
    bool m_released = false;
};

QString bigJpeg(const QTemporaryDir& dir, const QString& name)
{
    QImage image(1600, 1200, QImage::Format_RGB32);
    image.fill(qRgb(40, 90, 160));
    const QString path = dir.filePath(name);
    return image.save(path, "JPEG", 85) ? path : QString();
}
} // namespace

// Decoding ahead fills the cache at the size a screen will ask for; what a
// later call no longer wants is dropped before it runs, and a request then
// answers from the cache without another decode.
TEST(PhotoPrefetch, DecodesAheadAndDropsWhatWasSkipped)
{
    QTemporaryDir dir;
    const QString a = bigJpeg(dir, QStringLiteral("a.jpg"));
    const QString b = bigJpeg(dir, QStringLiteral("b.jpg"));
    ASSERT_FALSE(a.isEmpty());
    PhotoImageProvider provider(PhotoImageCache::kMaxBytes, {}, 1);
    {
        PoolHold hold(provider.pool());
        provider.prefetch({{a, QSize(400, 400)}, {b, QSize(400, 400)}});
        provider.prefetch({{b, QSize(400, 400)}}); // the user moved past a
    }
    provider.waitForDone();
    EXPECT_EQ(provider.decodeCount(), 1);
    EXPECT_EQ(request(provider, b, QSize(400, 400)).size(), QSize(400, 300));
    EXPECT_EQ(request(provider, b, QSize(200, 200)).size(), QSize(200, 150)); // scaled from it
    EXPECT_EQ(provider.decodeCount(), 1);
    EXPECT_EQ(request(provider, a, QSize(400, 400)).size(), QSize(400, 300));
    EXPECT_EQ(provider.decodeCount(), 2);

    // A session's end stops decoding ahead and empties memory.
    {
        PoolHold hold(provider.pool());
        provider.prefetch({{a, QSize(300, 300)}});
        provider.prefetch({});
        provider.clearCache();
    }
    provider.waitForDone();
    EXPECT_EQ(provider.decodeCount(), 2);
    EXPECT_EQ(provider.cache().count(), 0);
}

// A request for a photo whose decode ahead is under way waits for that decode
// and is answered by it, scaled to its own size; the photo is decoded once.
TEST(PhotoPrefetch, ARequestJoinsTheRunningDecode)
{
    QTemporaryDir dir;
    const QString a = bigJpeg(dir, QStringLiteral("a.jpg"));
    ASSERT_FALSE(a.isEmpty());
    PhotoImageProvider provider(PhotoImageCache::kMaxBytes, {}, 2);
    QSemaphore decoding;
    QSemaphore proceed;
    provider.setDecodeHook([&](const QString&) {
        decoding.release();
        proceed.acquire();
    });
    provider.prefetch({{a, QSize(800, 800)}});
    ASSERT_TRUE(decoding.tryAcquire(1, 5000));
    const QUrl url = PhotoImageProvider::urlFor(a);
    std::unique_ptr<QQuickImageResponse> response(
        provider.requestImageResponse(url.toString().mid(QStringLiteral("image://photo/").size()), QSize(300, 300)));
    // The request's job runs on the second thread and finds the decode running.
    QThread::msleep(200);
    EXPECT_EQ(provider.decodeCount(), 1);
    proceed.release(4);
    provider.waitForDone();
    std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
    ASSERT_TRUE(factory);
    EXPECT_EQ(factory->image().size(), QSize(300, 225));
    EXPECT_EQ(provider.decodeCount(), 1);
}

// A HEIC seen once opens from the disk cache in a later run, without libheif.
TEST(PhotoPrefetch, HeicDecodesAreKeptOnDiskAcrossRuns)
{
    const QString phone
        = QStringLiteral(VELMORA_SHARED_PHOTOS_DIR "/heif/exif-samples/heic/mobile/iphone_13_pro_max.HEIC");
    if (!QFile::exists(phone))
        GTEST_SKIP() << "shared photo fixtures not found";
    QTemporaryDir cache;
    {
        PhotoImageProvider first(PhotoImageCache::kMaxBytes, cache.path());
        EXPECT_EQ(request(first, phone, QSize(600, 800)).size(), QSize(600, 800));
        EXPECT_EQ(first.decodeCount(), 1);
    }
    PhotoImageProvider second(PhotoImageCache::kMaxBytes, cache.path());
    const QImage again = request(second, phone, QSize(300, 400));
    EXPECT_EQ(again.size(), QSize(300, 400));
    EXPECT_EQ(second.decodeCount(), 0);
    // Bigger than what was kept: decoded again.
    EXPECT_EQ(request(second, phone, QSize(900, 1200)).size(), QSize(900, 1200));
    EXPECT_EQ(second.decodeCount(), 1);
    second.clearDiskCache();
    EXPECT_TRUE(QDir(cache.path()).isEmpty());
}

// A preview is answered from the picture a HEIC carries, upright, even while
// every decode thread is busy with full decodes (someone pressing on faster
// than a HEIC decodes); a file without one answers an error.
TEST(PhotoPreview, AnsweredAtOnceWhileFullDecodesRun)
{
    const QString phone
        = QStringLiteral(VELMORA_SHARED_PHOTOS_DIR "/heif/exif-samples/heic/mobile/iphone_13_pro_max.HEIC");
    const QString bare = QStringLiteral(VELMORA_SHARED_PHOTOS_DIR "/heif/heif_conformance/conformance_files/C007.heic");
    if (!QFile::exists(phone) || !QFile::exists(bare))
        GTEST_SKIP() << "shared photo fixtures not found";
    QTemporaryDir dir;
    const QString jpeg = bigJpeg(dir, QStringLiteral("a.jpg"));
    PhotoImageProvider provider(PhotoImageCache::kMaxBytes, {}, 1);
    const auto preview = [&provider](const QString& path, QSize size, QString* error = nullptr) {
        const QString url = PhotoImageProvider::previewUrlFor(path).toString();
        std::unique_ptr<QQuickImageResponse> response(
            provider.requestImageResponse(url.mid(QStringLiteral("image://photo/").size()), size));
        EXPECT_TRUE(provider.previewPool().waitForDone(10000));
        if (error)
            *error = response->errorString();
        std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
        return factory ? factory->image() : QImage();
    };
    {
        PoolHold hold(provider.pool());
        EXPECT_EQ(preview(phone, QSize(1136, 560)).size(), QSize(240, 320)); // never enlarged
        EXPECT_EQ(preview(phone, QSize(120, 120)).size(), QSize(90, 120));
        QString error;
        EXPECT_TRUE(preview(bare, QSize(600, 600), &error).isNull());
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(preview(jpeg, QSize(600, 600), &error).isNull());
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(provider.decodeCount(), 0);
    // Once a decode is kept, a preview is that decode.
    EXPECT_EQ(request(provider, jpeg, QSize(400, 400)).size(), QSize(400, 300));
    EXPECT_EQ(preview(jpeg, QSize(400, 400)).size(), QSize(400, 300));
}

// Full decodes are weighted below the window and the preview thread.
TEST(PhotoPrefetch, DecodesRunBelowTheWindow)
{
    QTemporaryDir dir;
    const QString a = bigJpeg(dir, QStringLiteral("a.jpg"));
    // Relative to the window's thread: the app may itself run under nice.
    const int window = getpriority(PRIO_PROCESS, id_t(gettid()));
    PhotoImageProvider provider(PhotoImageCache::kMaxBytes, {}, 1);
    std::atomic<int> nice{-100};
    provider.setDecodeHook([&nice](const QString&) { nice = getpriority(PRIO_PROCESS, id_t(gettid())); });
    EXPECT_EQ(request(provider, a, QSize(400, 400)).size(), QSize(400, 300));
    EXPECT_EQ(nice.load(), std::min(window + 5, 19));
    EXPECT_EQ(getpriority(PRIO_PROCESS, id_t(gettid())), window);
}

// The decoded-photo cache is sized for the screen: a few photos at display size.
TEST(PhotoImageCacheBudget, FollowsTheScreenWithinItsBounds)
{
    const struct {
        QSize pixels;
        qsizetype expected = 0;
    } cases[] = {
        {{1200, 800}, velmora::PhotoImageCache::kMinBytes},
        {{2560, 1440}, qsizetype(2560) * 1440 * 4 * 6},
        {{5120, 2880}, velmora::PhotoImageCache::kMaxBytes},
        {{0, 0}, velmora::PhotoImageCache::kMinBytes},
    };
    for (const auto& c : cases)
        EXPECT_EQ(velmora::PhotoImageCache::budgetFor(c.pixels), c.expected) << c.pixels.width();
}
