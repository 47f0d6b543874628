// How long a decision waits for the next photo's pixels at display size, as a
// session meets it: each photo is looked at for a while (the dwell), then the
// next one is asked for. With decoding ahead the next photo is ready or under
// way when asked; without it, the ask waits for a whole decode. HEIC and JPEG
// fixtures, cold caches (no disk cache), the same order both ways.
//
//   photo_prefetch_bench [DWELL_MS=1500] [PHOTOS=12]
#include "core/photo/photo_image_provider.h"
#include "fixture_photos.h"
#include "process_bench.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <memory>

using namespace velmora;

namespace {

// The photo box of a 1200 × 800 session stage at a pixel ratio of 1.
constexpr QSize kDisplay(1136, 560);

// Milliseconds from the ask to the delivered image.
double timedRequest(PhotoImageProvider& provider, const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    const QString id = PhotoImageProvider::urlFor(path).toString().mid(QStringLiteral("image://photo/").size());
    std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, kDisplay));
    QSemaphore done;
    QObject::connect(response.get(), &QQuickImageResponse::finished, [&done] { done.release(); });
    // A response answered from memory may finish before the connection is
    // made; its image then shows at the next look.
    while (!done.tryAcquire(1, 1)) {
        const std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
        if (factory && !factory->image().isNull())
            break;
        if (timer.elapsed() > 120000) {
            std::fprintf(stderr, "photo_prefetch_bench: no answer for %s\n", qPrintable(path));
            std::exit(1);
        }
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
    if (!factory || factory->image().isNull()) {
        std::fprintf(stderr, "photo_prefetch_bench: %s did not decode: %s\n", qPrintable(path),
            qPrintable(response->errorString()));
        std::exit(1);
    }
    return ms;
}

QList<double> session(const QStringList& photos, bool ahead, int dwellMs, const QString& diskFolder = {})
{
    PhotoImageProvider provider(PhotoImageCache::kMaxBytes, diskFolder, 2);
    QList<double> waits;
    (void)timedRequest(provider, photos.first());
    for (qsizetype i = 0; i + 1 < photos.size(); ++i) {
        if (ahead) {
            QList<PhotoPrefetch> next;
            for (qsizetype j = i + 1; j <= i + 2 && j < photos.size(); ++j)
                next.append({photos.at(j), kDisplay});
            provider.prefetch(next);
        }
        QThread::msleep(dwellMs);
        waits.append(timedRequest(provider, photos.at(i + 1)));
    }
    provider.waitForDone();
    return waits;
}

void report(const char* kind, const char* way, const QList<double>& ms)
{
    std::printf("%-5s %-22s median %8.1f ms  spread %8.1f ms (min %.1f, max %.1f, %lld asks)\n", kind, way,
        bench::medianOf(ms), *std::max_element(ms.begin(), ms.end()) - *std::min_element(ms.begin(), ms.end()),
        *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()), qlonglong(ms.size()));
}

} // namespace

int main(int argc, char** argv)
{
    // The responses hand out texture factories, which need a GUI application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int dwellMs = argc > 1 ? QByteArray(argv[1]).toInt() : 1500;
    const int count = argc > 2 ? QByteArray(argv[2]).toInt() : 12;
    if (dwellMs < 0 || count < 3) {
        std::fprintf(stderr, "usage: photo_prefetch_bench [DWELL_MS>=0] [PHOTOS>=3]\n");
        return 2;
    }
    // Phone-sized pictures only (over 500 KB); the small test images decode in no time.
    QStringList heic;
    for (const QString& path : bench::fixturePhotosOrExit("photo_prefetch_bench", "heif",
             {QStringLiteral("*.heic"), QStringLiteral("*.HEIC"), QStringLiteral("*.heif"), QStringLiteral("*.HEIF")}))
        if (QFileInfo(path).size() > 500 * 1024)
            heic << path;
    if (heic.size() < 2) {
        std::fprintf(stderr, "photo_prefetch_bench: too few phone HEIC photos under the fixtures\n");
        return 1;
    }
    QStringList jpeg = bench::fixtureJpegsOrExit("photo_prefetch_bench");
    heic.sort();
    jpeg.sort();
    // Cycled to the length asked for; a photo met again is another ask (the memory cache is per session).
    const auto take = [count](const QStringList& all) {
        QStringList out;
        for (int i = 0; i < count; ++i)
            out << all.at(i % all.size());
        return out;
    };
    std::printf("next photo at %dx%d after a dwell of %d ms, %d photos per session\n", kDisplay.width(),
        kDisplay.height(), dwellMs, count);
    for (const auto& [kind, photos] : {std::pair{"HEIC", take(heic)}, std::pair{"JPEG", take(jpeg)}}) {
        // Interleaved: without, with, without, with.
        QList<double> without, with;
        for (int round = 0; round < 2; ++round) {
            without += session(photos, false, dwellMs);
            with += session(photos, true, dwellMs);
        }
        report(kind, "asked when needed", without);
        report(kind, "decoded ahead", with);
    }
    // A later run over the same HEIC photos: answered from the disk cache.
    QTemporaryDir disk;
    const QStringList again = take(heic);
    (void)session(again, false, 0, disk.path());
    report("HEIC", "kept on disk, asked", session(again, false, dwellMs, disk.path()));
    std::printf("goal: the next photo ready within 100 ms of the key (median and max of 'decoded ahead')\n");
    return 0;
}
