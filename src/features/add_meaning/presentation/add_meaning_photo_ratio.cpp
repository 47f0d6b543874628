/*
 * Computes the ratio of the photo preview from a photo source and the append flag. The setters end
 * in changed(), which lets several inputs share one recompute() on a later event-loop turn;
 * refresh() skips that wait. recompute() starts a file read on the thread pool only for a stored
 * photo whose ratio is not known. Timers and reads carry the counter value they started with and
 * do nothing if it has moved on.
 */
#include "features/add_meaning/presentation/add_meaning_photo_ratio.h"

#include "core/photo/photo_metadata_readers.h"
#include "core/presentation/app_photo_source.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>

namespace velmora {

AddMeaningPhotoRatio::AddMeaningPhotoRatio(QObject* parent)
    : QObject(parent)
{
    changed();
}

void AddMeaningPhotoRatio::setAppend(bool on)
{
    assign(m_append, on);
}
// Changes all five fields before one signal, so listeners do not see a mixture of the old and new
// photo.
void AddMeaningPhotoRatio::setSource(const AppPhotoSource& source)
{
    if (source == this->source())
        return;
    m_assetId = source.assetIdText();
    m_localPath = source.localPathText();
    m_width = source.widthValue();
    m_height = source.heightValue();
    m_rotation = source.rotation;
    Q_EMIT inputChanged();
    changed();
}

void AddMeaningPhotoRatio::setAssetId(const QString& id)
{
    assign(m_assetId, id);
}
void AddMeaningPhotoRatio::setLocalPath(const QString& path)
{
    assign(m_localPath, path);
}
void AddMeaningPhotoRatio::setPhotoWidth(int w)
{
    assign(m_width, w);
}
void AddMeaningPhotoRatio::setPhotoHeight(int h)
{
    assign(m_height, h);
}
void AddMeaningPhotoRatio::setRotation(int degrees)
{
    assign(m_rotation, degrees);
}

qreal AddMeaningPhotoRatio::clampRatio(qreal ratio)
{
    // NaN has no order, so std::clamp could not bring it into range.
    if (std::isnan(ratio))
        return kFallbackRatio;
    return std::clamp<qreal>(ratio, 0.45, 1.9);
}

qreal AddMeaningPhotoRatio::readFileRatio(const QString& path, int rotationDegrees)
{
    // The size the photo is shown at upright, read from the file's own headers.
    const QSize size = resolvePhotoPixelSizeSync(path);
    qreal ratio = size.width() > 0 && size.height() > 0 ? qreal(size.width()) / size.height() : kFallbackRatio;
    // Inverting equals swapping the sides: 3000 × 2000 gives 1.5, then 0.667. The ratio is above
    // zero here, so the division holds.
    if (rotationTransposes(rotationDegrees))
        ratio = 1 / ratio;
    return ratio;
}

// Inputs arrive one property at a time; work out the ratio once they are all in.
void AddMeaningPhotoRatio::changed()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, [this, round = m_scheduledRound] {
        if (!m_scheduled || round != m_scheduledRound)
            return;
        m_scheduled = false;
        recompute();
    });
}

void AddMeaningPhotoRatio::refresh()
{
    // The new number stops a waiting timer from acting, even if changed() schedules another before
    // it fires.
    ++m_scheduledRound;
    m_scheduled = false;
    recompute();
}

void AddMeaningPhotoRatio::recompute()
{
    const quint64 generation = ++m_generation;
    setReading(false);
    if (!m_append) {
        // A size of 0 × 600 fails the check and gives 4 : 3, which also avoids dividing by zero.
        setRatio(clampRatio(m_width >= 1 && m_height >= 1 ? qreal(m_width) / m_height : kFallbackRatio));
        return;
    }
    if (!hasSource()) {
        setRatio(kFallbackRatio);
        return;
    }
    AppPhotoSource source;
    source.assetId = m_assetId;
    source.localPath = m_localPath;
    source.width = m_width;
    source.height = m_height;
    source.rotation = m_rotation;
    if (const std::optional<qreal> stored = source.aspectRatio()) {
        setRatio(clampRatio(*stored));
        return;
    }
    const std::optional<QString> file = source.resolveFullFile();
    // Replaces the previous photo's ratio at once, and stays if there is no file to read.
    setRatio(kFallbackRatio);
    if (!file)
        return;
    setReading(true);
    auto* watcher = new QFutureWatcher<qreal>(this);
    connect(watcher, &QFutureWatcher<qreal>::finished, this, [this, watcher, generation] {
        // Comes before the generation check, so the watcher of a dropped read is freed too.
        watcher->deleteLater();
        if (generation != m_generation)
            return;
        setReading(false);
        setRatio(clampRatio(watcher->result()));
    });
    // The worker is static and gets its own path and rotation, so it does not touch this object
    // from the pool thread.
    watcher->setFuture(QtConcurrent::run(&AddMeaningPhotoRatio::readFileRatio, *file, m_rotation));
}

void AddMeaningPhotoRatio::setRatio(qreal ratio)
{
    // Fuzzy comparison fails near zero, but the ratios passed here lie between 0.45 and 1.9.
    if (qFuzzyCompare(ratio, m_ratio))
        return;
    m_ratio = ratio;
    Q_EMIT aspectRatioChanged();
}

void AddMeaningPhotoRatio::setReading(bool on)
{
    if (on == m_reading)
        return;
    m_reading = on;
    Q_EMIT readingChanged();
}

} // namespace velmora
