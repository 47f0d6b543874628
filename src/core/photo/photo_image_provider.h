#pragma once

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QQuickAsyncImageProvider>
#include <QThreadPool>

class QQmlEngine;
#include <memory>

namespace velmora {

// Decoded photos by path and size, bounded by bytes. Shared by the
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
    [[nodiscard]] std::optional<QImage> find(const QString& key);
    void insert(const QString& key, const QImage& image);
    void clear();
    [[nodiscard]] qsizetype count();

private:
    QMutex m_mutex;
    QCache<QString, QImage> m_images;
};

// image://photo/<percent-encoded absolute path>: decodes at the requested
// size on its own thread pool. JPEG decodes scaled and upright (EXIF
// orientation); HEIC/HEIF goes through libheif, which applies the file's
// own rotation. A file that cannot be decoded answers an error, not an image.
class PhotoImageProvider : public QQuickAsyncImageProvider {
public:
    static constexpr const char* kProviderId = "photo";

    explicit PhotoImageProvider(qsizetype cacheBytes = PhotoImageCache::kMaxBytes);
    ~PhotoImageProvider() override;

    // The provider of this engine, or null.
    [[nodiscard]] static PhotoImageProvider* of(QQmlEngine* engine);
    // Empties the decoded photos of this engine's provider, if it has one.
    static void releaseDecodedPhotos(QQmlEngine* engine);

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

    void clearCache() { m_cache->clear(); }
    // Blocks until every started decode has finished.
    void waitForDone() { m_pool.waitForDone(); }
    // Drops the decodes that have not started and waits for the running ones:
    // none may outlive the user interface (libheif is torn down at exit).
    void shutdown();
    [[nodiscard]] PhotoImageCache& cache() { return *m_cache; }

    // The image URL for a file path.
    [[nodiscard]] static QUrl urlFor(const QString& path);
    // Upright image of the file, fitted inside requestedSize when it is valid; null on failure.
    [[nodiscard]] static QImage decode(const QString& path, const QSize& requestedSize, QString* error = nullptr);

private:
    std::shared_ptr<PhotoImageCache> m_cache;
    QThreadPool m_pool;
};

} // namespace velmora
