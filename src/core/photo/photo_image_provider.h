#pragma once

#include "core/photo/photo_disk_cache.h"

#include <QCache>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QQuickAsyncImageProvider>
#include <QThreadPool>

class QQmlEngine;
#include <functional>
#include <memory>

namespace velmora {

struct PhotoDecodeHub;

// Decoded photos by file identity and size, bounded by bytes. Shared by the
// provider's workers; clear() empties it (the settings' "clear image cache").
class PhotoImageCache {
public:
    static constexpr qsizetype kMinBytes = 32LL << 20;
    static constexpr qsizetype kMaxBytes = 192LL << 20;

    explicit PhotoImageCache(qsizetype maxBytes = kMaxBytes);
    // What a screen of this many device pixels shows at once: the current
    // photo and two either side at display size, and one more screenful of
    // small covers; between kMinBytes and kMaxBytes.
    [[nodiscard]] static qsizetype budgetFor(QSize screenPixels);
    [[nodiscard]] qsizetype maxBytes();
    // A decode of the file big enough for the request, if one is kept.
    [[nodiscard]] std::optional<DecodedPhoto> findCovering(const QString& identity, QSize requested);
    void insert(const QString& identity, const DecodedPhoto& photo);
    void clear();
    [[nodiscard]] qsizetype count();

private:
    QMutex m_mutex;
    QCache<QString, DecodedPhoto> m_images;
};

// The image a request gets from a decode of its file: the decode itself when
// it has the fitted size, else scaled down to it; null when it is too small.
[[nodiscard]] QImage servedFrom(const DecodedPhoto& photo, QSize requested);

// A photo a screen is about to show, at the pixel size it will ask for.
struct PhotoPrefetch {
    QString path;
    QSize size;
    friend bool operator==(const PhotoPrefetch&, const PhotoPrefetch&) = default;
};

// image://photo/<percent-encoded absolute path>: decodes at the requested
// size on its own thread pool. JPEG decodes scaled and upright (EXIF
// orientation); HEIC/HEIF goes through libheif, which applies the file's
// own rotation. A file that cannot be decoded answers an error, not an image.
// Photos about to be shown can be decoded ahead; a request for a photo whose
// decode is under way waits for that decode instead of starting another.
// Full decodes are measured from the file's header first and bounded in
// flight; one the screen no longer wants (a cancelled request, a photo no
// longer decoded ahead) is dropped while it waits for its turn.
// image://photo/preview/<encoded path> answers at once with a small picture
// (the one a HEIC carries, or a kept decode) while the full decode runs.
class PhotoImageProvider : public QQuickAsyncImageProvider {
public:
    static constexpr const char* kProviderId = "photo";
    static constexpr const char* kPreviewPrefix = "preview/";
    // The most memory one full decode may hold at its peak, estimated from the
    // file's header before any pixel: libheif holds about 6.25 bytes a pixel
    // for an 8-bit picture and 12.5 for 10-bit (its own planes, then RGB). A
    // real camera's photo must show, so a 60 MP 10-bit HEIC (about 715 MiB)
    // fits, decoded alone; a crafted grid of a gigapixel or more does not. A
    // file that would need more answers an error, as an undecodable one does.
    static constexpr qint64 kMaxDecodeBytes = 768LL << 20;
    // Full decodes run at once, within kInFlightBytes together: two 12 MP
    // phone HEICs (72 MiB each) fit, so decoding ahead keeps up with a key
    // every 250 ms (photo_prefetch_bench); one that needs more than what is
    // left waits, and one bigger than that runs alone.
    static constexpr int kMaxDecodesInFlight = 2;
    static constexpr qint64 kInFlightBytes = 160LL << 20;

    // diskFolder: where display-size HEIC decodes are kept between runs; none when empty.
    // threads: decode threads, 0 for the machine's cores (at least two).
    explicit PhotoImageProvider(
        qsizetype cacheBytes = PhotoImageCache::kMaxBytes, const QString& diskFolder = {}, int threads = 0);
    ~PhotoImageProvider() override;

    // The provider of this engine, or null.
    [[nodiscard]] static PhotoImageProvider* of(QQmlEngine* engine);
    // Empties the decoded photos held in memory by this engine's provider and
    // stops decoding ahead (a session ended).
    static void releaseDecodedPhotos(QQmlEngine* engine);
    // Also empties the photos kept on disk (the settings' "clear image cache").
    static void clearCachedPhotos(QQmlEngine* engine);

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

    // Decodes these photos ahead, nearest first, below any request a screen
    // makes; what an earlier call asked for and this one does not is dropped
    // unless it already runs (libheif cannot be stopped midway).
    void prefetch(const QList<PhotoPrefetch>& wanted);
    void clearCache();
    void clearDiskCache();
    // Blocks until every started decode and preview has finished.
    void waitForDone();
    // Drops the decodes that have not started and waits for the running ones:
    // none may outlive the user interface (libheif is torn down at exit).
    void shutdown();
    [[nodiscard]] PhotoImageCache& cache();
    // Full decodes started so far (not answered from a cache or a running decode).
    [[nodiscard]] int decodeCount() const;
    // Tests and benches: the pools the decodes and previews run on, and a call made on a
    // worker just before each full decode.
    [[nodiscard]] QThreadPool& pool() { return m_pool; }
    [[nodiscard]] QThreadPool& previewPool() { return m_previewPool; }
    void setDecodeHook(std::function<void(const QString& path)> hook);
    // Tests: other bounds for the full decodes in flight (count, bytes together).
    void setDecodeBounds(int inFlight, qint64 bytes);

    // The image URL for a file path.
    [[nodiscard]] static QUrl urlFor(const QString& path);
    // The preview URL for a file path; worth asking only when hasQuickPreview()
    // (a JPEG decodes scaled in about the time a preview would take).
    [[nodiscard]] static QUrl previewUrlFor(const QString& path);
    [[nodiscard]] static bool hasQuickPreview(const QString& path);
    // The small picture embedded in a HEIC, upright and fitted inside
    // requestedSize (never enlarged); null when the file has none.
    [[nodiscard]] static QImage decodePreview(
        const QString& path, const QSize& requestedSize, QString* error = nullptr);
    // Upright image of the file, fitted inside requestedSize when it is valid; null on failure
    // and when it would need more than kMaxDecodeBytes.
    // sourceSize receives the upright size of the whole picture.
    [[nodiscard]] static QImage decode(
        const QString& path, const QSize& requestedSize, QString* error = nullptr, QSize* sourceSize = nullptr);

private:
    std::shared_ptr<PhotoDecodeHub> m_hub;
    QThreadPool m_pool;
    // One thread of its own: a preview must not wait behind full decodes.
    QThreadPool m_previewPool;
};

} // namespace velmora
