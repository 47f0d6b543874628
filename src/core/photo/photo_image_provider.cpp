#include "core/photo/photo_image_provider.h"

#include <QQmlEngine>
#include <algorithm>

#include "core/photo/regular_file.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QRunnable>
#include <QScopeGuard>
#include <QThread>
#include <QUrl>
#include <libheif/heif.h>
#include <unistd.h>

namespace velmora {

namespace {

bool isHeifPath(const QString& path)
{
    return path.endsWith(QLatin1String(".heic"), Qt::CaseInsensitive)
        || path.endsWith(QLatin1String(".heif"), Qt::CaseInsensitive);
}

// The largest size of the source's aspect ratio inside the request; no upscaling.
QSize fitted(const QSize& source, const QSize& requested)
{
    // A side of 0 or less leaves that side free (QML sets only one, often).
    if ((requested.width() <= 0 && requested.height() <= 0) || source.isEmpty())
        return source;
    QSize bound = requested;
    if (bound.width() <= 0)
        bound.setWidth(source.width());
    if (bound.height() <= 0)
        bound.setHeight(source.height());
    const QSize scaled = source.scaled(bound, Qt::KeepAspectRatio);
    if (scaled.width() >= source.width() || scaled.height() >= source.height())
        return source;
    return scaled.expandedTo(QSize(1, 1));
}

QImage decodeHeif(const QString& path, const QSize& requestedSize, QString* error)
{
    struct Owned {
        heif_context* context = heif_context_alloc();
        heif_image_handle* handle = nullptr;
        heif_image* image = nullptr;
        ~Owned()
        {
            if (image)
                heif_image_release(image);
            if (handle)
                heif_image_handle_release(handle);
            heif_context_free(context);
        }
    } heif;
    auto failed = [error](const heif_error& e) {
        if (e.code == heif_error_Ok)
            return false;
        if (error)
            *error = QString::fromUtf8(e.message);
        return true;
    };
    // libheif opens by name; it is handed the checked descriptor's name, so
    // the file it opens is the regular file that was checked.
    const int fd = openRegularFile(path);
    if (fd < 0) {
        if (error)
            *error = QStringLiteral("not a readable regular file");
        return {};
    }
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    const QByteArray byDescriptor = "/proc/self/fd/" + QByteArray::number(fd);
    if (failed(heif_context_read_from_file(heif.context, byDescriptor.constData(), nullptr))
        || failed(heif_context_get_primary_image_handle(heif.context, &heif.handle)))
        return {};
    // libheif applies the file's irot/imir itself; nothing more is turned here.
    if (failed(heif_decode_image(heif.handle, &heif.image, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr)))
        return {};
    const int width = heif_image_get_width(heif.image, heif_channel_interleaved);
    const int height = heif_image_get_height(heif.image, heif_channel_interleaved);
    int stride = 0;
    const uint8_t* data = heif_image_get_plane_readonly(heif.image, heif_channel_interleaved, &stride);
    if (!data || width <= 0 || height <= 0) {
        if (error)
            *error = QStringLiteral("no pixels");
        return {};
    }
    const QImage view(data, width, height, stride, QImage::Format_RGBA8888);
    const QSize target = fitted(view.size(), requestedSize);
    if (target == view.size())
        return view.copy();
    return view.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage decodeWithReader(const QString& path, const QSize& requestedSize, QString* error)
{
    const std::unique_ptr<QFile> file = openRegularQFile(path);
    if (!file) {
        if (error)
            *error = QStringLiteral("not a readable regular file");
        return {};
    }
    QImageReader reader(file.get());
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isValid()) {
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        const QSize upright = turned ? stored.transposed() : stored;
        const QSize target = fitted(upright, requestedSize);
        if (target != upright)
            reader.setScaledSize(turned ? target.transposed() : target); // JPEG decodes scaled, much faster
    }
    QImage image = reader.read();
    if (image.isNull() && error)
        *error = reader.errorString();
    return image;
}

// The engine owns a response and may delete it at any moment (a cancelled
// request, a closing window) while its decode still runs or waits on the pool.
// So the decode is a separate job; the two meet only under the link's mutex.
struct ResponseLink {
    QMutex mutex;
    class PhotoImageResponse* response = nullptr;
};

class PhotoImageResponse : public QQuickImageResponse {
public:
    explicit PhotoImageResponse(std::shared_ptr<ResponseLink> link)
        : m_link(std::move(link))
    {
        m_link->response = this;
    }
    ~PhotoImageResponse() override
    {
        QMutexLocker lock(&m_link->mutex);
        m_link->response = nullptr;
    }

    // Called by the job with the link locked.
    void deliver(QImage image, QString error)
    {
        m_image = std::move(image);
        m_error = std::move(error);
        emit finished();
    }

    QQuickTextureFactory* textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override { return m_image.isNull() ? m_error : QString(); }

private:
    std::shared_ptr<ResponseLink> m_link;
    QImage m_image;
    QString m_error;
};

class DecodeJob : public QRunnable {
public:
    DecodeJob(
        QString path, QSize requestedSize, std::shared_ptr<PhotoImageCache> cache, std::shared_ptr<ResponseLink> link)
        : m_path(std::move(path))
        , m_requestedSize(requestedSize)
        , m_cache(std::move(cache))
        , m_link(std::move(link))
    {
    }

    void run() override
    {
        {
            // Gone before its turn came: nobody waits for this photo any more.
            QMutexLocker lock(&m_link->mutex);
            if (!m_link->response)
                return;
        }
        const QFileInfo info(m_path);
        const QString key = QStringLiteral("%1|%2x%3|%4|%5")
                                .arg(m_path)
                                .arg(m_requestedSize.width())
                                .arg(m_requestedSize.height())
                                .arg(info.size())
                                .arg(info.lastModified().toMSecsSinceEpoch());
        QImage image;
        QString error;
        if (auto cached = m_cache->find(key)) {
            image = *cached;
        } else {
            image = PhotoImageProvider::decode(m_path, m_requestedSize, &error);
            if (!image.isNull())
                m_cache->insert(key, image);
        }
        QMutexLocker lock(&m_link->mutex);
        if (m_link->response)
            m_link->response->deliver(std::move(image), std::move(error));
    }

private:
    QString m_path;
    QSize m_requestedSize;
    std::shared_ptr<PhotoImageCache> m_cache;
    std::shared_ptr<ResponseLink> m_link;
};

} // namespace

PhotoImageCache::PhotoImageCache(qsizetype maxBytes)
    : m_images(maxBytes)
{
}

std::optional<QImage> PhotoImageCache::find(const QString& key)
{
    QMutexLocker lock(&m_mutex);
    if (const QImage* image = m_images.object(key))
        return *image;
    return std::nullopt;
}

void PhotoImageCache::insert(const QString& key, const QImage& image)
{
    QMutexLocker lock(&m_mutex);
    m_images.insert(key, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes()));
}

void PhotoImageCache::clear()
{
    QMutexLocker lock(&m_mutex);
    m_images.clear();
}

qsizetype PhotoImageCache::budgetFor(QSize screenPixels)
{
    const qsizetype screen = qsizetype(qMax(0, screenPixels.width())) * qMax(0, screenPixels.height()) * 4;
    return std::clamp<qsizetype>(screen * 6, kMinBytes, kMaxBytes);
}

qsizetype PhotoImageCache::maxBytes()
{
    QMutexLocker lock(&m_mutex);
    return m_images.maxCost();
}

qsizetype PhotoImageCache::count()
{
    QMutexLocker lock(&m_mutex);
    return m_images.count();
}

PhotoImageProvider::PhotoImageProvider(qsizetype cacheBytes)
    : m_cache(std::make_shared<PhotoImageCache>(cacheBytes))
{
    m_pool.setMaxThreadCount(qMax(2, QThread::idealThreadCount()));
}

PhotoImageProvider* PhotoImageProvider::of(QQmlEngine* engine)
{
    return engine ? dynamic_cast<PhotoImageProvider*>(engine->imageProvider(QLatin1String(kProviderId))) : nullptr;
}

void PhotoImageProvider::releaseDecodedPhotos(QQmlEngine* engine)
{
    if (PhotoImageProvider* photos = of(engine))
        photos->clearCache();
}

PhotoImageProvider::~PhotoImageProvider()
{
    shutdown();
}

void PhotoImageProvider::shutdown()
{
    m_pool.clear();
    m_pool.waitForDone();
}

QQuickImageResponse* PhotoImageProvider::requestImageResponse(const QString& id, const QSize& requestedSize)
{
    auto link = std::make_shared<ResponseLink>();
    auto* response = new PhotoImageResponse(link);
    m_pool.start(new DecodeJob(QUrl::fromPercentEncoding(id.toUtf8()), requestedSize, m_cache, std::move(link)));
    return response;
}

QUrl PhotoImageProvider::urlFor(const QString& path)
{
    return QUrl(QStringLiteral("image://photo/") + QString::fromUtf8(QUrl::toPercentEncoding(path)));
}

QImage PhotoImageProvider::decode(const QString& path, const QSize& requestedSize, QString* error)
{
    return isHeifPath(path) ? decodeHeif(path, requestedSize, error) : decodeWithReader(path, requestedSize, error);
}

} // namespace velmora
