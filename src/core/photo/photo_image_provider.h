#pragma once

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QQuickAsyncImageProvider>
#include <QThreadPool>
#include <memory>

namespace velmora {

// Decoded photos by path and size, bounded by bytes. Shared by the
// provider's workers; clear() empties it (the settings' "clear image cache").
class PhotoImageCache {
public:
    explicit PhotoImageCache(qsizetype maxBytes = 192LL << 20);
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

    PhotoImageProvider();
    ~PhotoImageProvider() override;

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
