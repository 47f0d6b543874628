// Full decodes are measured before any pixel and bounded: a crafted HEIC that
// would need gigabytes is refused up front, decodes in flight are bounded by
// count and pixels, and a photo the user has left is not decoded.
#include "core/photo/heif_box_parser.h"
#include "core/photo/photo_image_provider.h"
#include "photo_bytes.h"
#include "photo_requests.h"
#include "support/temp_files.h"

#include <QFileInfo>
#include <QQuickTextureFactory>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <cstring>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

struct GridSpec {
    int rows = 63;
    int columns = 63;
    std::uint32_t tileSide = 512;
    // The grid's declared size (its ispe) and its descriptor's output size.
    std::uint32_t ispeWidth = 63 * 512;
    std::uint32_t ispeHeight = 63 * 512;
    std::uint32_t outputWidth = 63 * 512;
    std::uint32_t outputHeight = 63 * 512;
    bool descriptorInIdat = true;
};

// A HEIF whose primary item is a grid of rows x columns tiles; every tile's
// location points at the same few stand-in bytes, so the file stays small
// whatever the grid claims.
QByteArray gridHeif(const GridSpec& spec)
{
    const int tiles = spec.rows * spec.columns;
    const bool wide = spec.outputWidth > 0xFFFF || spec.outputHeight > 0xFFFF;
    QByteArray descriptor = QByteArray(1, 0) + QByteArray(1, char(wide ? 1 : 0)) + QByteArray(1, char(spec.rows - 1))
        + QByteArray(1, char(spec.columns - 1));
    descriptor += wide ? be32(spec.outputWidth) + be32(spec.outputHeight)
                       : be16(std::uint16_t(spec.outputWidth)) + be16(std::uint16_t(spec.outputHeight));

    QList<QByteArray> entries{infe(2, 1, "grid")};
    QByteArray dimg = be16(1) + be16(std::uint16_t(tiles));
    QList<QPair<std::uint16_t, QList<std::uint8_t>>> associations{{1, {1}}};
    for (int t = 0; t < tiles; ++t) {
        const auto id = std::uint16_t(t + 2);
        entries << infe(2, id, "hvc1");
        dimg += be16(id);
        associations.append({id, {2}});
    }
    const QByteArray ftyp = box("ftyp", QByteArray("heic\0\0\0\0mif1heic", 16));
    const auto meta = [&](std::uint64_t mdatContent) {
        QList<IlocItem> items;
        if (spec.descriptorInIdat)
            items.append({1, 1, 0, {{0, std::uint64_t(descriptor.size())}}});
        else
            items.append({1, 0, 0, {{mdatContent, std::uint64_t(descriptor.size())}}});
        for (int t = 0; t < tiles; ++t)
            items.append({std::uint32_t(t + 2), 0, 0, {{mdatContent + descriptor.size(), 16}}});
        QByteArray children = fullBox("hdlr", 0, 0, QByteArray(4, 0) + "pict" + QByteArray(13, 0))
            + fullBox("pitm", 0, 0, be16(1)) + iinf(entries) + box("iref", QByteArray(4, 0) + box("dimg", dimg))
            + box("iprp",
                box("ipco", ispe(spec.ispeWidth, spec.ispeHeight) + ispe(spec.tileSide, spec.tileSide))
                    + ipma(associations))
            + iloc(IlocLayout{1}, items);
        if (spec.descriptorInIdat)
            children += box("idat", descriptor);
        return metaBox(children);
    };
    const std::uint64_t mdatContent = ftyp.size() + meta(0).size() + 8;
    return ftyp + meta(mdatContent) + box("mdat", descriptor + QByteArray(16, '\x55'));
}

class MemorySource : public ByteSource {
public:
    explicit MemorySource(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
    }
    std::size_t readAt(std::uint64_t offset, std::uint8_t* out, std::size_t length) override
    {
        if (offset >= std::uint64_t(m_bytes.size()))
            return 0;
        const auto n = std::size_t(std::min<std::uint64_t>(length, m_bytes.size() - offset));
        std::memcpy(out, m_bytes.constData() + offset, n);
        return n;
    }
    [[nodiscard]] std::uint64_t size() const override { return std::uint64_t(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

QString jpegOf(const QTemporaryDir& dir, const QString& name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(40, 90, 160));
    const QString path = dir.filePath(name);
    return image.save(path, "JPEG", 85) ? path : QString();
}

} // namespace

// What a decode would pass through is read from the boxes alone, whichever
// part of the file tells the truth: the grid's ispe, its descriptor (in idat
// or in the file), or its tiles together.
TEST(HeifDecodePixels, TheLargestClaimOfTheGridCounts)
{
    constexpr std::uint64_t kCrafted = std::uint64_t(63) * 512 * (std::uint64_t(63) * 512); // about 1 gigapixel
    GridSpec honest;
    GridSpec smallIspe;
    smallIspe.ispeWidth = smallIspe.ispeHeight = 64;
    GridSpec descriptorInFile = smallIspe;
    descriptorInFile.descriptorInIdat = false;
    // Two tiny tiles, a canvas of 40000 x 40000 only the descriptor tells.
    GridSpec hugeCanvas{1, 2, 1, 64, 64, 40000, 40000, true};
    GridSpec hugeCanvasInFile = hugeCanvas;
    hugeCanvasInFile.descriptorInIdat = false;
    GridSpec phone{3, 4, 512, 2048, 1536, 2048, 1536, true};

    const struct {
        const char* name = nullptr;
        GridSpec spec;
        std::uint64_t pixels = 0;
    } cases[] = {
        {"63 x 63 tiles, honest", honest, kCrafted},
        {"63 x 63 tiles, small ispe", smallIspe, kCrafted},
        {"63 x 63 tiles, descriptor in the file", descriptorInFile, kCrafted},
        {"a canvas only the descriptor tells", hugeCanvas, 40000ULL * 40000},
        {"the same, the descriptor in the file", hugeCanvasInFile, 40000ULL * 40000},
        {"a phone-like 4 x 3 grid", phone, 2048ULL * 1536},
    };
    for (const auto& c : cases) {
        const QByteArray file = gridHeif(c.spec);
        MemorySource source(file);
        EXPECT_EQ(readHeifDecodePixels(source), c.pixels) << c.name;
    }
    const QByteArray crafted = gridHeif(honest);
    EXPECT_LT(crafted.size(), 256 * 1024); // small in bytes, a gigapixel in claims

    // A plain picture: its ispe.
    const QByteArray plain = heifFile(
        metaBox(fullBox("pitm", 0, 0, be16(1)) + box("iprp", box("ipco", ispe(4032, 3024)) + ipma({{1, {1}}}))));
    MemorySource plainSource(plain);
    EXPECT_EQ(readHeifDecodePixels(plainSource), 4032ULL * 3024);
}

// The crafted grid answers an error (what the screen shows as "cannot be
// shown", as for an undecodable file) and its decode never starts.
TEST(PhotoDecodeBudget, OversizeHeicIsRefusedBeforeDecoding)
{
    QTemporaryDir dir;
    const QString crafted = writeFile(dir.filePath(QStringLiteral("crafted.heic")), gridHeif(GridSpec{}));
    PhotoImageProvider provider;
    std::atomic<int> started{0};
    provider.setDecodeHook([&](const QString&) { ++started; });
    QString error;
    EXPECT_TRUE(request(provider, crafted, QSize(1200, 800), &error).isNull());
    EXPECT_TRUE(error.contains(QLatin1String("too large"))) << error.toStdString();
    provider.prefetch({{crafted, QSize(1200, 800)}});
    provider.waitForDone();
    EXPECT_EQ(started.load(), 0);
    EXPECT_EQ(provider.decodeCount(), 0);
    EXPECT_TRUE(PhotoImageProvider::decode(crafted, QSize(1200, 800), &error).isNull());
    EXPECT_TRUE(error.contains(QLatin1String("too large")));
}

// A 48 MP phone HEIC (8-bit) still fits one decode: it is not refused, its
// decode starts (these stand-in boxes then fail in libheif).
TEST(PhotoDecodeBudget, A48MegapixelHeicIsDecoded)
{
    QTemporaryDir dir;
    const QString phone = writeFile(dir.filePath(QStringLiteral("phone.heic")),
        heifFile(metaBox(fullBox("hdlr", 0, 0, QByteArray(4, 0) + "pict" + QByteArray(13, 0))
            + fullBox("pitm", 0, 0, be16(1)) + iinf({infe(2, 1, "hvc1")})
            + box("iprp", box("ipco", ispe(8064, 6048)) + ipma({{1, {1}}})))));
    PhotoImageProvider provider;
    QString error;
    EXPECT_TRUE(request(provider, phone, QSize(1200, 800), &error).isNull());
    EXPECT_FALSE(error.contains(QLatin1String("too large"))) << error.toStdString();
    EXPECT_EQ(provider.decodeCount(), 1);
}

// Real phones' HEICs are shown: the budget refuses crafted sizes, not photos.
TEST(PhotoDecodeBudget, RealPhoneHeicsAreShown)
{
    const QString dir = QStringLiteral(VELMORA_SHARED_PHOTOS_DIR "/heif/");
    if (!QFileInfo::exists(dir))
        GTEST_SKIP() << "shared photo fixtures not found";
    const char* phones[]
        = {"exif-samples/heic/mobile/iphone_13_pro_max.HEIC", "exif-samples/heic/mobile/HMD_Nokia_8.3_5G_hdr.heif",
            "exiv2/test/data/2021-02-13-1929.heic", "metadata-extractor-images/heic/IMG_2927.HEIC"};
    for (const char* file : phones) {
        QString error;
        EXPECT_FALSE(PhotoImageProvider::decode(dir + QLatin1String(file), QSize(800, 800), &error).isNull())
            << file << ": " << error.toStdString();
    }
}

// However many threads the pool has, at most the bound of full decodes run
// at once, and never more bytes together than the budget allows.
TEST(PhotoDecodeBudget, DecodesInFlightAreBounded)
{
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 8; ++i)
        paths << jpegOf(dir, QStringLiteral("p%1.jpg").arg(i), QSize(800, 600));
    const auto peakInFlight = [&](int inFlight, qint64 bytes) {
        PhotoImageProvider provider(PhotoImageCache::kMaxBytes, {}, 8);
        provider.setDecodeBounds(inFlight, bytes);
        std::atomic<int> running{0};
        std::atomic<int> peak{0};
        provider.setDecodeHook([&](const QString&) {
            const int now = ++running;
            int seen = peak.load();
            while (now > seen && !peak.compare_exchange_weak(seen, now)) {}
            QThread::msleep(60);
            --running;
        });
        std::vector<std::unique_ptr<QQuickImageResponse>> responses;
        for (const QString& path : paths)
            responses.push_back(ask(provider, path, QSize(-1, -1))); // whole: 0.48 MP, 1.92 MB each
        provider.waitForDone();
        EXPECT_EQ(provider.decodeCount(), 8);
        return peak.load();
    };
    EXPECT_EQ(peakInFlight(PhotoImageProvider::kMaxDecodesInFlight, PhotoImageProvider::kInFlightBytes),
        PhotoImageProvider::kMaxDecodesInFlight);
    EXPECT_EQ(peakInFlight(8, qint64(3) * 1'920'000), 3); // the bytes bound first
    EXPECT_EQ(peakInFlight(8, 100), 1); // each too big to share: one at a time
}

// A request the engine cancelled (the user passed the photo) while it waited
// for its turn is answered, empty, and its photo is never decoded; so is a
// photo no longer decoded ahead.
TEST(PhotoDecodeBudget, APhotoTheUserLeftIsNotDecoded)
{
    QTemporaryDir dir;
    const QString busyA = jpegOf(dir, QStringLiteral("a.jpg"), QSize(800, 600));
    const QString busyB = jpegOf(dir, QStringLiteral("b.jpg"), QSize(800, 600));
    const QString left = jpegOf(dir, QStringLiteral("left.jpg"), QSize(800, 600));
    const QString ahead = jpegOf(dir, QStringLiteral("ahead.jpg"), QSize(800, 600));
    PhotoImageProvider provider(PhotoImageCache::kMaxBytes, {}, 6);
    QSemaphore inside;
    QSemaphore proceed;
    QStringList decoded;
    QMutex decodedMutex;
    provider.setDecodeHook([&](const QString& path) {
        {
            QMutexLocker lock(&decodedMutex);
            decoded << QFileInfo(path).fileName();
        }
        if (path == busyA || path == busyB) {
            inside.release();
            proceed.acquire();
        }
    });
    // Two decodes fill the bound; the next ones wait for their turn.
    auto a = ask(provider, busyA, QSize(400, 400));
    auto b = ask(provider, busyB, QSize(400, 400));
    ASSERT_TRUE(inside.tryAcquire(2, 5000));
    auto leftResponse = ask(provider, left, QSize(400, 400));
    std::atomic<bool> finished{false};
    QObject::connect(
        leftResponse.get(), &QQuickImageResponse::finished, leftResponse.get(), [&] { finished = true; },
        Qt::DirectConnection);
    provider.prefetch({{ahead, QSize(400, 400)}});
    QThread::msleep(100);
    leftResponse->cancel();
    provider.prefetch({});
    QThread::msleep(100);
    proceed.release(2);
    provider.waitForDone();
    decoded.sort();
    EXPECT_EQ(decoded, (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    EXPECT_TRUE(finished.load()); // the engine cleans up a cancelled response on finished()
    std::unique_ptr<QQuickTextureFactory> factory(a->textureFactory());
    EXPECT_EQ(factory->image().size(), QSize(400, 300));
}
