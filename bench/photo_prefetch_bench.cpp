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
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <memory>

using namespace velmora;

namespace {

// The photo box of a 1200 × 800 session stage at a pixel ratio of 1.
constexpr QSize kDisplay(1136, 560);

std::unique_ptr<QQuickImageResponse> ask(PhotoImageProvider& provider, const QUrl& url)
{
    const QString id = url.toString().mid(QStringLiteral("image://photo/").size());
    return std::unique_ptr<QQuickImageResponse>(provider.requestImageResponse(id, kDisplay));
}

bool hasImage(const QQuickImageResponse& response)
{
    const std::unique_ptr<QQuickTextureFactory> factory(response.textureFactory());
    return factory && !factory->image().isNull();
}

// Milliseconds from the ask to the delivered image. With firstPixels, the
// view's preview is asked as well (as the photo view does for a HEIC), and
// the time is to whichever shows first.
double timedRequest(PhotoImageProvider& provider, const QString& path, bool firstPixels = false)
{
    QElapsedTimer timer;
    timer.start();
    const auto response = ask(provider, PhotoImageProvider::urlFor(path));
    const auto preview = firstPixels && PhotoImageProvider::hasQuickPreview(path)
        ? ask(provider, PhotoImageProvider::previewUrlFor(path))
        : nullptr;
    // Looked at every millisecond: a response answered from memory may finish
    // before any connection to it could be made.
    while (!hasImage(*response) && !(preview && hasImage(*preview))) {
        QThread::usleep(200);
        if (timer.elapsed() > 120000) {
            std::fprintf(stderr, "photo_prefetch_bench: no answer for %s: %s\n", qPrintable(path),
                qPrintable(response->errorString()));
            std::exit(1);
        }
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

QList<double> session(
    const QStringList& photos, bool ahead, int dwellMs, const QString& diskFolder = {}, bool firstPixels = false)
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
        waits.append(timedRequest(provider, photos.at(i + 1), firstPixels));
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
    // Someone pressing on faster than a HEIC decodes: what is on screen first,
    // the embedded preview of a phone HEIC or the decode, against the decode alone.
    const int fastMs = 250;
    QStringList withPreview;
    for (const QString& path : heic)
        if (!PhotoImageProvider::decodePreview(path, kDisplay).isNull())
            withPreview << path;
    if (withPreview.size() < 2) {
        std::fprintf(stderr, "photo_prefetch_bench: too few HEIC photos with an embedded preview\n");
        return 1;
    }
    // Copies under names of their own, so that no ask is answered by an
    // earlier decode of the same file.
    QTemporaryDir copies;
    QStringList distinct;
    const QStringList cycled = take(withPreview);
    for (qsizetype i = 0; i < cycled.size(); ++i) {
        distinct << copies.filePath(QStringLiteral("p%1.heic").arg(i, 2, 10, QLatin1Char('0')));
        if (!QFile::copy(cycled.at(i), distinct.last())) {
            std::fprintf(stderr, "photo_prefetch_bench: cannot copy %s\n", qPrintable(cycled.at(i)));
            return 1;
        }
    }
    QList<double> decoded, first;
    for (int round = 0; round < 2; ++round) {
        decoded += session(distinct, true, fastMs, {}, false);
        first += session(distinct, true, fastMs, {}, true);
    }
    std::printf("pressing every %d ms, %lld different phone HEIC photos with an embedded preview:\n", fastMs,
        qlonglong(distinct.size()));
    report("HEIC", "decoded ahead", decoded);
    report("HEIC", "first pixels (preview)", first);
    QList<double> jpegFast;
    for (int round = 0; round < 2; ++round)
        jpegFast += session(take(jpeg), true, fastMs);
    report("JPEG", "decoded ahead", jpegFast);
    std::printf("goal: the next photo on screen within 100 ms of the key (median and max)\n");
    return 0;
}
