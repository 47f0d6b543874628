#include "core/photo/photo_image_provider.h"

#include <QQmlEngine>
#include <algorithm>
#include <atomic>
#include <cstring>

#include "core/files/regular_file.h"
#include "core/photo/area_downscale.h"
#include "core/photo/file_byte_source.h"
#include "core/photo/heif_box_parser.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QRunnable>
#include <QScopeGuard>
#include <QSet>
#include <QThread>
#include <QUrl>
#include <QWaitCondition>
#include <cmath>
#include <libheif/heif.h>
#include <sys/resource.h>
#include <unistd.h>

namespace velmora {

namespace {

constexpr int kDecodeNice = 5;
constexpr int kNicest = 19;
// libheif's peak for an 8-bit picture, measured on phone HEICs: its planes, then the RGB copy.
constexpr double kHeifBytesPerPixel = 6.25;
// The embedded previews phones write are about 320 pixels wide.
constexpr qint64 kMaxPreviewBytes = 32LL << 20;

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

// The upright size the request gets from this decode's picture.
QSize targetFor(const DecodedPhoto& photo, QSize requested)
{
    return fitted(photo.sourceSize.isValid() ? photo.sourceSize : photo.image.size(), requested);
}

// At least as big as the request needs; a pixel short from rounding still serves.
bool serves(const DecodedPhoto& photo, QSize requested)
{
    const QSize target = targetFor(photo, requested);
    const QSize have = photo.image.size();
    return !photo.image.isNull() && have.width() + 1 >= target.width() && have.height() + 1 >= target.height();
}
// An open HEIF file and what was taken from it; released together.
struct HeifFile {
    heif_context* context = heif_context_alloc();
    heif_image_handle* handle = nullptr;
    heif_image_handle* thumbnail = nullptr;
    heif_image* image = nullptr;
    HeifFile() = default;
    HeifFile(const HeifFile&) = delete;
    HeifFile& operator=(const HeifFile&) = delete;
    ~HeifFile()
    {
        if (image)
            heif_image_release(image);
        if (thumbnail)
            heif_image_handle_release(thumbnail);
        if (handle)
            heif_image_handle_release(handle);
        heif_context_free(context);
    }
};

bool heifFailed(const heif_error& e, QString* error)
{
    if (e.code == heif_error_Ok)
        return false;
    if (error)
        *error = QString::fromUtf8(e.message);
    return true;
}

// Opens the file and its primary picture; false with the reason on failure.
bool openHeif(const QString& path, HeifFile& heif, QString* error)
{
    // libheif opens by name; it is handed the checked descriptor's name, so
    // the file it opens is the regular file that was checked.
    const int fd = openRegularFile(path);
    if (fd < 0) {
        if (error)
            *error = QStringLiteral("not a readable regular file");
        return false;
    }
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    const QByteArray byDescriptor = "/proc/self/fd/" + QByteArray::number(fd);
    return !heifFailed(heif_context_read_from_file(heif.context, byDescriptor.constData(), nullptr), error)
        && !heifFailed(heif_context_get_primary_image_handle(heif.context, &heif.handle), error);
}

// What libheif holds at the peak of decoding this many pixels of the picture
// (deeper samples take twice as much: measured 12.1 bytes a pixel at 10 bits).
qint64 heifDecodeBytes(heif_image_handle* handle, qint64 pixels)
{
    pixels = std::max(pixels, qint64(heif_image_handle_get_width(handle)) * heif_image_handle_get_height(handle));
    const bool deep = heif_image_handle_get_luma_bits_per_pixel(handle) > 8;
    const bool alpha = heif_image_handle_has_alpha_channel(handle) != 0;
    const double perPixel = (deep ? 2 : 1) * kHeifBytesPerPixel + (alpha ? 2.0 : 0.0);
    return qint64(std::min(double(pixels) * perPixel, double(INT64_MAX / 2)));
}

// Decodes one picture of the file, fitted inside the request.
QImage heifPixels(heif_image_handle* handle, heif_image** image, const QSize& requestedSize, QString* error,
    QSize* sourceSize, qint64 maxBytes)
{
    // libheif decodes the whole picture whatever the request: refused before any pixel when too big.
    if (heifDecodeBytes(handle, 0) > maxBytes) {
        if (error)
            *error = QStringLiteral("too large to show");
        return {};
    }
    // libheif applies the picture's irot/imir itself; nothing more is turned here.
    // Without an alpha plane the picture is opaque: three bytes a pixel, and a disk entry that can be JPEG.
    const bool alpha = heif_image_handle_has_alpha_channel(handle) != 0;
    if (heifFailed(heif_decode_image(handle, image, heif_colorspace_RGB,
                       alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr),
            error))
        return {};
    const int width = heif_image_get_width(*image, heif_channel_interleaved);
    const int height = heif_image_get_height(*image, heif_channel_interleaved);
    int stride = 0;
    const uint8_t* data = heif_image_get_plane_readonly(*image, heif_channel_interleaved, &stride);
    if (!data || width <= 0 || height <= 0) {
        if (error)
            *error = QStringLiteral("no pixels");
        return {};
    }
    const QImage view(data, width, height, stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (sourceSize)
        *sourceSize = view.size();
    const QSize target = fitted(view.size(), requestedSize);
    if (target == view.size())
        return view.copy();
    // Scaled from libheif's own plane: QImage::scaled would first copy the whole picture at 4 bytes a pixel.
    return areaDownscaled({data, view.size(), stride, alpha ? 4 : 3}, target);
}

QImage decodeHeif(const QString& path, const QSize& requestedSize, QString* error, QSize* sourceSize)
{
    HeifFile heif;
    if (!openHeif(path, heif, error))
        return {};
    return heifPixels(heif.handle, &heif.image, requestedSize, error, sourceSize, PhotoImageProvider::kMaxDecodeBytes);
}

// The picture the file carries for quick display (phones write one of
// 320 pixels or so beside the full one), fitted inside the request.
QImage decodeHeifThumbnail(const QString& path, const QSize& requestedSize, QString* error)
{
    HeifFile heif;
    if (!openHeif(path, heif, error))
        return {};
    heif_item_id id = 0;
    if (heif_image_handle_get_list_of_thumbnail_IDs(heif.handle, &id, 1) < 1) {
        if (error)
            *error = QStringLiteral("no embedded preview");
        return {};
    }
    if (heifFailed(heif_image_handle_get_thumbnail(heif.handle, id, &heif.thumbnail), error))
        return {};
    return heifPixels(heif.thumbnail, &heif.image, requestedSize, error, nullptr, kMaxPreviewBytes);
}

QImage decodeWithReader(const QString& path, const QSize& requestedSize, QString* error, QSize* sourceSize)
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
        if (sourceSize)
            *sourceSize = upright;
        const QSize target = fitted(upright, requestedSize);
        if (target != upright)
            reader.setScaledSize(turned ? target.transposed() : target); // JPEG decodes scaled, much faster
    }
    QImage image = reader.read();
    if (image.isNull() && error)
        *error = reader.errorString();
    if (sourceSize && !sourceSize->isValid())
        *sourceSize = image.size();
    return image;
}

QImage decodeFile(const QString& path, const QSize& requestedSize, QString* error, QSize* sourceSize)
{
    if (sourceSize)
        *sourceSize = QSize();
    return isHeifPath(path) ? decodeHeif(path, requestedSize, error, sourceSize)
                            : decodeWithReader(path, requestedSize, error, sourceSize);
}

// What a full decode will hold at its peak, known from the file's header before any pixel.
struct DecodePlan {
    qint64 bytes = 0;
    QString refusal;
};

// libjpeg scales by M/8 while decoding (Qt picks the smallest M that still
// covers the request), into 4 bytes a pixel; other formats decode whole, then scale.
qint64 readerDecodeBytes(QImageReader& reader, QSize stored, const QSize& requestedSize)
{
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize upright = turned ? stored.transposed() : stored;
    const QSize target = fitted(upright, requestedSize);
    const qint64 out = target == upright ? 0 : qint64(target.width()) * target.height();
    qint64 decoded = qint64(stored.width()) * stored.height();
    if (target != upright && reader.format() == "jpeg") {
        const QSize scaled = turned ? target.transposed() : target;
        const double factor
            = std::min(double(stored.width()) / scaled.width(), double(stored.height()) / scaled.height());
        const int eighths = std::clamp(int(std::ceil(8 / factor)), 1, 8);
        const auto side = [eighths](int length) { return (qint64(length) * eighths + 7) / 8; };
        decoded = side(stored.width()) * side(stored.height());
    }
    return (decoded + out) * 4;
}

DecodePlan planDecode(const QString& path, const QSize& requestedSize)
{
    DecodePlan plan;
    if (isHeifPath(path)) {
        // The boxes tell what a grid really decodes; libheif's reading of the
        // header (no pixel) tells the sample depth and alpha.
        FileByteSource source(path);
        const qint64 pixels
            = source.isOpen() ? qint64(std::min<std::uint64_t>(readHeifDecodePixels(source), INT64_MAX / 16)) : 0;
        HeifFile heif;
        if (openHeif(path, heif, nullptr))
            plan.bytes = heifDecodeBytes(heif.handle, pixels);
        else
            plan.bytes = qint64(double(pixels) * kHeifBytesPerPixel);
        // Sizes the header does not tell are taken at the worst: that decode runs alone.
        if (plan.bytes <= 0)
            plan.bytes = PhotoImageProvider::kMaxDecodeBytes;
    } else if (const std::unique_ptr<QFile> file = openRegularQFile(path)) {
        QImageReader reader(file.get());
        reader.setAutoTransform(true);
        const QSize stored = reader.size();
        plan.bytes = stored.isValid() ? readerDecodeBytes(reader, stored, requestedSize) : 0;
    }
    if (plan.bytes > PhotoImageProvider::kMaxDecodeBytes)
        plan.refusal = QStringLiteral("too large to show (%1 MiB to decode)").arg(plan.bytes >> 20);
    return plan;
}

// The engine owns a response and may delete it at any moment (a cancelled
// request, a closing window) while its decode still runs or waits on the pool.
// So the decode is a separate job; the two meet only under the link's mutex.
struct ResponseLink {
    QMutex mutex;
    class PhotoImageResponse* response = nullptr;
    // The engine no longer needs the image (the user left the photo); it still waits for finished().
    bool cancelled = false;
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
    void cancel() override
    {
        QMutexLocker lock(&m_link->mutex);
        m_link->cancelled = true;
    }

private:
    std::shared_ptr<ResponseLink> m_link;
    QImage m_image;
    QString m_error;
};

void deliver(const std::shared_ptr<ResponseLink>& link, QImage image, QString error)
{
    QMutexLocker lock(&link->mutex);
    if (link->response)
        link->response->deliver(std::move(image), std::move(error));
}

bool alive(const std::shared_ptr<ResponseLink>& link)
{
    QMutexLocker lock(&link->mutex);
    return link->response != nullptr && !link->cancelled;
}

// A side of 0 or less is free, so it covers any other.
bool covers(const QSize& bound, const QSize& requested)
{
    const auto side = [](int have, int want) { return have <= 0 || (want > 0 && have >= want); };
    return side(bound.width(), requested.width()) && side(bound.height(), requested.height());
}

QString identityOf(const QString& path)
{
    const QFileInfo info(path);
    return QStringLiteral("%1|%2|%3").arg(path).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
}

QString wantKey(const QString& path, const QSize& size)
{
    return QStringLiteral("%1|%2x%3").arg(path).arg(size.width()).arg(size.height());
}

} // namespace

// Bounds the full decodes in flight by count and by bytes together; one too
// big to share runs alone. A request a screen waits for goes before decoding ahead.
class DecodeGate {
public:
    // False when the decode is no longer wanted while it waited.
    bool enter(qint64 bytes, bool request, const std::function<bool()>& wanted)
    {
        QMutexLocker lock(&m_mutex);
        m_waitingRequests += request ? 1 : 0;
        const auto done = qScopeGuard([&] { m_waitingRequests -= request ? 1 : 0; });
        for (;;) {
            const bool fits = m_running == 0 || (m_running < m_maxRunning && m_bytes + bytes <= m_maxBytes);
            if (fits && (request || m_waitingRequests == 0)) {
                ++m_running;
                m_bytes += bytes;
                return true;
            }
            // Woken when a decode leaves; the wait is short so a left photo drops out soon.
            m_freed.wait(&m_mutex, kRecheckMs);
            lock.unlock();
            const bool still = wanted();
            lock.relock();
            if (!still)
                return false;
        }
    }
    void leave(qint64 bytes)
    {
        QMutexLocker lock(&m_mutex);
        --m_running;
        m_bytes -= bytes;
        m_freed.wakeAll();
    }
    void setBounds(int running, qint64 bytes)
    {
        QMutexLocker lock(&m_mutex);
        m_maxRunning = std::max(1, running);
        m_maxBytes = bytes;
        m_freed.wakeAll();
    }

private:
    static constexpr int kRecheckMs = 20;
    QMutex m_mutex;
    QWaitCondition m_freed;
    int m_running = 0;
    qint64 m_bytes = 0;
    int m_waitingRequests = 0;
    int m_maxRunning = PhotoImageProvider::kMaxDecodesInFlight;
    qint64 m_maxBytes = PhotoImageProvider::kInFlightBytes;
};

// What the provider's jobs share; it outlives the provider while jobs hold it.
struct PhotoDecodeHub {
    struct Waiter {
        std::shared_ptr<ResponseLink> link;
        QSize size;
    };
    struct Running {
        QSize size;
        QList<Waiter> waiters;
    };

    explicit PhotoDecodeHub(qsizetype cacheBytes, const QString& diskFolder)
        : cache(cacheBytes)
    {
        if (!diskFolder.isEmpty())
            disk = std::make_unique<PhotoDiskCache>(diskFolder);
    }

    PhotoImageCache cache;
    std::unique_ptr<PhotoDiskCache> disk;
    std::atomic<int> decodes{0};
    DecodeGate gate;

    QMutex mutex;
    QSet<QString> wanted;
    QHash<QString, Running> running;
    std::function<void(const QString&)> hook;
};

namespace {

// Full decodes run a little below the rest of the app (5 nicer than the
// thread that made the pool, and libheif's tile threads inherit it), so the
// window and the preview thread go first on a busy machine, also when the
// whole app was started with nice; they are never starved, only weighted.
void weighDecodeThreadLower()
{
    thread_local bool done = false;
    if (done)
        return;
    done = true;
    const int current = getpriority(PRIO_PROCESS, pid_t(gettid()));
    (void)setpriority(PRIO_PROCESS, id_t(gettid()), std::min(current + kDecodeNice, kNicest));
}

class DecodeJob : public QRunnable {
public:
    // A job without a link decodes ahead for the cache.
    DecodeJob(
        std::shared_ptr<PhotoDecodeHub> hub, QString path, QSize requestedSize, std::shared_ptr<ResponseLink> link = {})
        : m_hub(std::move(hub))
        , m_path(std::move(path))
        , m_requestedSize(requestedSize)
        , m_link(std::move(link))
    {
    }

    void run() override
    {
        weighDecodeThreadLower();
        // Gone before its turn came: nobody waits for this photo any more.
        if (!stillWanted()) {
            if (m_link)
                deliver(m_link, {}, QStringLiteral("cancelled"));
            return;
        }
        const QString identity = identityOf(m_path);
        if (!join(identity))
            return;
        DecodedPhoto photo;
        QString error;
        const bool heif = isHeifPath(m_path);
        if (heif && m_hub->disk) {
            if (auto kept = m_hub->disk->find(identity); kept && serves(*kept, m_requestedSize))
                photo = std::move(*kept);
        }
        if (photo.image.isNull()) {
            const DecodePlan plan = planDecode(m_path, m_requestedSize);
            if (!plan.refusal.isEmpty()) {
                error = plan.refusal;
            } else if (!m_hub->gate.enter(
                           plan.bytes, bool(m_link), [this, &identity] { return stillWanted(identity); })) {
                finish(identity, {}, QStringLiteral("cancelled"));
                return;
            } else {
                const auto left = qScopeGuard([&] { m_hub->gate.leave(plan.bytes); });
                ++m_hub->decodes;
                if (m_hub->hook)
                    m_hub->hook(m_path);
                photo.image = decodeFile(m_path, m_requestedSize, &error, &photo.sourceSize);
            }
            if (heif && m_hub->disk && !photo.image.isNull())
                m_hub->disk->insert(identity, photo);
        }
        // Kept before the running mark goes, so a later request finds one or the other.
        if (!photo.image.isNull())
            m_hub->cache.insert(identity, photo);
        finish(identity, photo, error);
    }

private:
    // Answers this job's request and every request that joined it.
    void finish(const QString& identity, const DecodedPhoto& photo, const QString& error)
    {
        QList<PhotoDecodeHub::Waiter> waiters;
        if (m_registered) {
            QMutexLocker lock(&m_hub->mutex);
            waiters = m_hub->running.take(identity).waiters;
        }
        if (m_link)
            deliver(m_link, servedFrom(photo, m_requestedSize), error);
        for (const auto& waiter : waiters)
            deliver(waiter.link, servedFrom(photo, waiter.size), error);
    }

    // Its own request is still shown, or the photo is still to be decoded
    // ahead, or (once it runs) a request that joined it still waits.
    bool stillWanted(const QString& identity = {})
    {
        if (m_link && alive(m_link))
            return true;
        QMutexLocker lock(&m_hub->mutex);
        if (!m_link && m_hub->wanted.contains(wantKey(m_path, m_requestedSize)))
            return true;
        if (!m_registered)
            return false;
        const auto it = m_hub->running.constFind(identity);
        return it != m_hub->running.cend()
            && std::any_of(it->waiters.cbegin(), it->waiters.cend(), [](const auto& w) { return alive(w.link); });
    }

    // Answers from the cache or joins a running decode of the same file that
    // is big enough (false: nothing left to do); else this job decodes.
    bool join(const QString& identity)
    {
        std::optional<DecodedPhoto> kept;
        {
            QMutexLocker lock(&m_hub->mutex);
            kept = m_hub->cache.findCovering(identity, m_requestedSize);
            if (!kept) {
                auto it = m_hub->running.find(identity);
                if (it != m_hub->running.end() && covers(it->size, m_requestedSize)) {
                    if (m_link)
                        it->waiters.append({m_link, m_requestedSize});
                    return false;
                }
                if (it == m_hub->running.end()) {
                    m_hub->running.insert(identity, {m_requestedSize, {}});
                    m_registered = true;
                }
                return true;
            }
        }
        if (m_link)
            deliver(m_link, servedFrom(*kept, m_requestedSize), {});
        return false;
    }

    std::shared_ptr<PhotoDecodeHub> m_hub;
    QString m_path;
    QSize m_requestedSize;
    std::shared_ptr<ResponseLink> m_link;
    bool m_registered = false;
};

// Answers a preview request on the provider's own preview thread, so it is
// never queued behind full decodes: from a kept decode when there is one,
// else from the picture embedded in the file.
class PreviewJob : public QRunnable {
public:
    PreviewJob(
        std::shared_ptr<PhotoDecodeHub> hub, QString path, QSize requestedSize, std::shared_ptr<ResponseLink> link)
        : m_hub(std::move(hub))
        , m_path(std::move(path))
        , m_requestedSize(requestedSize)
        , m_link(std::move(link))
    {
    }

    void run() override
    {
        if (!alive(m_link))
            return;
        if (auto kept = m_hub->cache.findCovering(identityOf(m_path), m_requestedSize)) {
            deliver(m_link, servedFrom(*kept, m_requestedSize), {});
            return;
        }
        QString error;
        QImage image = PhotoImageProvider::decodePreview(m_path, m_requestedSize, &error);
        deliver(m_link, std::move(image), error);
    }

private:
    std::shared_ptr<PhotoDecodeHub> m_hub;
    QString m_path;
    QSize m_requestedSize;
    std::shared_ptr<ResponseLink> m_link;
};

constexpr int kRequestPriority = 1;
constexpr int kPrefetchPriority = 0;

} // namespace

QImage servedFrom(const DecodedPhoto& photo, QSize requested)
{
    if (!serves(photo, requested))
        return {};
    const QSize target = targetFor(photo, requested);
    if (photo.image.size() == target)
        return photo.image;
    return photo.image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

PhotoImageCache::PhotoImageCache(qsizetype maxBytes)
    : m_images(maxBytes)
{
}

std::optional<DecodedPhoto> PhotoImageCache::findCovering(const QString& identity, QSize requested)
{
    QMutexLocker lock(&m_mutex);
    const QString prefix = identity + QLatin1Char('#');
    const DecodedPhoto* best = nullptr;
    for (const QString& key : m_images.keys()) {
        if (!key.startsWith(prefix))
            continue;
        const DecodedPhoto* photo = m_images.object(key);
        if (!photo || !serves(*photo, requested))
            continue;
        // The smallest that serves: the least scaling.
        if (!best || photo->image.width() < best->image.width())
            best = photo;
    }
    if (!best)
        return std::nullopt;
    return *best;
}

void PhotoImageCache::insert(const QString& identity, const DecodedPhoto& photo)
{
    QMutexLocker lock(&m_mutex);
    const QString key = QStringLiteral("%1#%2x%3").arg(identity).arg(photo.image.width()).arg(photo.image.height());
    m_images.insert(key, new DecodedPhoto(photo), qMax<qsizetype>(1, photo.image.sizeInBytes()));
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

PhotoImageProvider::PhotoImageProvider(qsizetype cacheBytes, const QString& diskFolder, int threads)
    : m_hub(std::make_shared<PhotoDecodeHub>(cacheBytes, diskFolder))
{
    m_pool.setMaxThreadCount(threads > 0 ? threads : qMax(2, QThread::idealThreadCount()));
    m_previewPool.setMaxThreadCount(1);
}

PhotoImageProvider* PhotoImageProvider::of(QQmlEngine* engine)
{
    return engine ? dynamic_cast<PhotoImageProvider*>(engine->imageProvider(QLatin1String(kProviderId))) : nullptr;
}

void PhotoImageProvider::releaseDecodedPhotos(QQmlEngine* engine)
{
    if (PhotoImageProvider* photos = of(engine)) {
        photos->prefetch({});
        photos->clearCache();
    }
}

void PhotoImageProvider::clearCachedPhotos(QQmlEngine* engine)
{
    if (PhotoImageProvider* photos = of(engine)) {
        photos->clearCache();
        photos->clearDiskCache();
    }
}

PhotoImageProvider::~PhotoImageProvider()
{
    shutdown();
}

void PhotoImageProvider::waitForDone()
{
    m_pool.waitForDone();
    m_previewPool.waitForDone();
}

void PhotoImageProvider::shutdown()
{
    m_pool.clear();
    m_previewPool.clear();
    waitForDone();
}

PhotoImageCache& PhotoImageProvider::cache()
{
    return m_hub->cache;
}

void PhotoImageProvider::clearCache()
{
    m_hub->cache.clear();
}

void PhotoImageProvider::clearDiskCache()
{
    if (m_hub->disk)
        m_hub->disk->clear();
}

int PhotoImageProvider::decodeCount() const
{
    return m_hub->decodes.load();
}

void PhotoImageProvider::setDecodeHook(std::function<void(const QString&)> hook)
{
    m_hub->hook = std::move(hook);
}

void PhotoImageProvider::setDecodeBounds(int inFlight, qint64 bytes)
{
    m_hub->gate.setBounds(inFlight, bytes);
}

void PhotoImageProvider::prefetch(const QList<PhotoPrefetch>& wanted)
{
    QList<PhotoPrefetch> fresh;
    {
        QMutexLocker lock(&m_hub->mutex);
        QSet<QString> keys;
        for (const PhotoPrefetch& photo : wanted) {
            const QString key = wantKey(photo.path, photo.size);
            keys.insert(key);
            if (!m_hub->wanted.contains(key))
                fresh.append(photo);
        }
        m_hub->wanted = std::move(keys);
    }
    // The pool takes equal priorities first in, first out: nearest first.
    for (const PhotoPrefetch& photo : fresh)
        m_pool.start(new DecodeJob(m_hub, photo.path, photo.size), kPrefetchPriority);
}

QQuickImageResponse* PhotoImageProvider::requestImageResponse(const QString& id, const QSize& requestedSize)
{
    auto link = std::make_shared<ResponseLink>();
    auto* response = new PhotoImageResponse(link);
    if (id.startsWith(QLatin1String(kPreviewPrefix))) {
        m_previewPool.start(
            new PreviewJob(m_hub, QUrl::fromPercentEncoding(id.mid(qsizetype(std::strlen(kPreviewPrefix))).toUtf8()),
                requestedSize, std::move(link)));
        return response;
    }
    m_pool.start(
        new DecodeJob(m_hub, QUrl::fromPercentEncoding(id.toUtf8()), requestedSize, std::move(link)), kRequestPriority);
    return response;
}

QUrl PhotoImageProvider::urlFor(const QString& path)
{
    return QUrl(QStringLiteral("image://photo/") + QString::fromUtf8(QUrl::toPercentEncoding(path)));
}

QUrl PhotoImageProvider::previewUrlFor(const QString& path)
{
    return QUrl(QStringLiteral("image://photo/") + QLatin1String(kPreviewPrefix)
        + QString::fromUtf8(QUrl::toPercentEncoding(path)));
}

bool PhotoImageProvider::hasQuickPreview(const QString& path)
{
    return isHeifPath(path);
}

QImage PhotoImageProvider::decodePreview(const QString& path, const QSize& requestedSize, QString* error)
{
    if (!isHeifPath(path)) {
        if (error)
            *error = QStringLiteral("no embedded preview");
        return {};
    }
    return decodeHeifThumbnail(path, requestedSize, error);
}

QImage PhotoImageProvider::decode(const QString& path, const QSize& requestedSize, QString* error, QSize* sourceSize)
{
    if (sourceSize)
        *sourceSize = QSize();
    const DecodePlan plan = planDecode(path, requestedSize);
    if (!plan.refusal.isEmpty()) {
        if (error)
            *error = plan.refusal;
        return {};
    }
    return decodeFile(path, requestedSize, error, sourceSize);
}

} // namespace velmora
