/*
 * Turns a photo source and the layout's sizes into the URL and pixel box an image view loads, and
 * tracks whether the photo is resolving, shown or missing. A changed file or pixel ratio queues a
 * resolve for a later event-loop turn; resolve() looks for the file and sets the state, then the
 * view answers with imageLoaded() or imageFailed(). Display and decode sizes do not restart that
 * path, but they can hold the URL back while a given box has no area.
 */
#include "core/presentation/app_photo_image_model.h"

#include "core/presentation/photo_geometry.h"

#include <QTimer>

namespace velmora {

AppPhotoImageModel::AppPhotoImageModel(QObject* parent)
    : QObject(parent)
{
    scheduleResolve();
}

void AppPhotoImageModel::setSource(const AppPhotoSource& source)
{
    // Rebuilding through of() gives empty texts and sizes of 0 or less one form, so a width of 0
    // and no width compare equal.
    const AppPhotoSource next = AppPhotoSource::of(
        source.assetIdText(), source.localPathText(), source.widthValue(), source.heightValue(), source.rotation);
    if (next == m_source)
        return;
    const bool fileChanged = next.assetId != m_source.assetId || next.localPath != m_source.localPath;
    const bool turned = next.rotation != m_source.rotation;
    m_source = next;
    Q_EMIT sourceChanged();
    // sourceSize() is computed from the rotation, so a turn has to announce the sizes too.
    if (turned)
        Q_EMIT sizesChanged();
    // A turn or new dimensions alone keep the current state and URL.
    if (fileChanged)
        scheduleResolve();
}

void AppPhotoImageModel::setAssetId(const QString& id)
{
    if (id == assetId())
        return;
    m_source.assetId = id.isEmpty() ? std::nullopt : std::optional<QString>(id);
    Q_EMIT sourceChanged();
    scheduleResolve();
}

void AppPhotoImageModel::setLocalPath(const QString& path)
{
    if (path == localPath())
        return;
    m_source.localPath = path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    Q_EMIT sourceChanged();
    scheduleResolve();
}

void AppPhotoImageModel::setPhotoWidth(int w)
{
    if (w == photoWidth())
        return;
    m_source.width = w > 0 ? std::optional<int>(w) : std::nullopt;
    Q_EMIT sourceChanged();
}

void AppPhotoImageModel::setPhotoHeight(int h)
{
    if (h == photoHeight())
        return;
    m_source.height = h > 0 ? std::optional<int>(h) : std::nullopt;
    Q_EMIT sourceChanged();
}

void AppPhotoImageModel::setRotation(int degrees)
{
    if (degrees == m_source.rotation)
        return;
    m_source.rotation = degrees;
    Q_EMIT sourceChanged();
    Q_EMIT sizesChanged();
}

bool AppPhotoImageModel::awaitingLayout() const
{
    // A default QSizeF is -1 × -1 and invalid, while 0 × 0 is valid but empty. So a 0 × 0 box
    // waits, and with neither size given the image loads at full size.
    return (m_displaySize.isValid() || m_decodeSize.isValid()) && !sourceSize().isValid();
}

template <typename Change> void AppPhotoImageModel::changeSizes(Change change)
{
    // imageUrl() depends on the sizes through awaitingLayout(), so it is compared across the
    // change. Going from 0 × 0 to 200 × 100 can release a URL that was held back.
    const QUrl before = imageUrl();
    change();
    Q_EMIT sizesChanged();
    if (imageUrl() != before)
        Q_EMIT stateChanged();
}

void AppPhotoImageModel::setDisplaySize(QSizeF size)
{
    if (size == m_displaySize)
        return;
    changeSizes([&] { m_displaySize = size; });
}

void AppPhotoImageModel::setDecodeSize(QSizeF size)
{
    if (size == m_decodeSize)
        return;
    changeSizes([&] { m_decodeSize = size; });
}

void AppPhotoImageModel::setDevicePixelRatio(qreal dpr)
{
    // m_dpr starts at 0, which qFuzzyCompare matches only with an exact 0, so the first real ratio
    // gets through.
    if (qFuzzyCompare(dpr, m_dpr))
        return;
    changeSizes([&] { m_dpr = dpr; });
    scheduleResolve();
}

QSize AppPhotoImageModel::sourceSize() const
{
    const QSizeF logical = !m_decodeSize.isEmpty() ? m_decodeSize : m_displaySize;
    if (logical.isEmpty())
        return {};
    return decodePixelSize(logical, m_dpr > 0 ? m_dpr : 1, m_source.rotation);
}

QUrl AppPhotoImageModel::previewUrl() const
{
    // The second test also covers a box still waiting for layout, which must show no preview
    // either.
    if (m_state != QLatin1String("resolving") || imageUrl().isEmpty())
        return {};
    return m_previewUrl;
}

QVariant AppPhotoImageModel::aspectRatioVariant() const
{
    const auto r = m_source.aspectRatio();
    // A null pointer variant reaches QML as null; an empty QVariant would read as undefined.
    return r ? QVariant(*r) : QVariant::fromValue(nullptr);
}

void AppPhotoImageModel::reload()
{
    // Runs at once and clears the pending flag, so a resolve already queued does nothing when its
    // timer fires.
    resolve();
}

void AppPhotoImageModel::scheduleResolve()
{
    if (m_resolvePending)
        return;
    // Several setters called in one turn share a single resolve, and the one queued by the
    // constructor waits until the caller's initial values are in. Passing this as context drops
    // the call if the model is destroyed first.
    m_resolvePending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_resolvePending)
            resolve();
    });
}

void AppPhotoImageModel::resolve()
{
    m_resolvePending = false;
    ++m_generation;
    if (!m_source.hasAnySource()) {
        setState(QStringLiteral("missing"), QStringLiteral("folderMoved"), {});
        return;
    }
    const auto file = m_source.resolveFullFile();
    if (!file) {
        setState(QStringLiteral("missing"), QStringLiteral("folderMoved"), {});
        return;
    }
    // Shown once the image view reports the decode.
    m_previewUrl = photoPreviewUrl(*file);
    // The preview URL is stored first because stateChanged, emitted in here, is also its notify
    // signal.
    setState(QStringLiteral("resolving"), {}, photoImageUrl(*file));
}

void AppPhotoImageModel::imageLoaded()
{
    // With no URL nothing was resolved, so a late report from the view must not replace the
    // missing state.
    if (m_url.isEmpty())
        return;
    setState(QStringLiteral("shown"), {}, m_url);
}

void AppPhotoImageModel::imageFailed()
{
    if (m_url.isEmpty())
        return;
    // The URL is kept, so a later imageLoaded() can still move the state to shown.
    setState(QStringLiteral("missing"), QStringLiteral("unreadable"), m_url);
}

void AppPhotoImageModel::setState(const QString& state, const QString& cause, const QUrl& url)
{
    if (state == m_state && cause == m_cause && url == m_url)
        return;
    m_state = state;
    m_cause = cause;
    m_url = url;
    Q_EMIT stateChanged();
    // Resolving is no outcome: going from shown through resolving to shown again sends no second
    // missingChanged.
    if (state == QLatin1String("resolving"))
        return;
    const bool missing = state == QLatin1String("missing");
    // m_reportedMissing starts empty and then equals neither value, so the first outcome is
    // reported even when the photo is shown.
    if (m_reportedMissing == missing)
        return;
    m_reportedMissing = missing;
    // After the current frame, and only while still alive.
    QTimer::singleShot(0, this, [this, missing] { Q_EMIT missingChanged(missing); });
}

} // namespace velmora
