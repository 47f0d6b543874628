/*
 * Works out the width-to-height ratio of the editor's photo frame. changed() gathers input changes
 * into one recompute() on a later event-loop turn, while refresh() runs it at once and voids the
 * waiting one. A new photo goes by its given size, a stored one by its known ratio or else by a
 * file read on a pool thread. One counter marks outdated timers, another outdated reads.
 */
#include "features/add_meaning/presentation/add_meaning_photo_aspect.h"

#include "core/photo/photo_metadata_readers.h"
#include "core/presentation/app_photo_source.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>

namespace velmora {

AddMeaningPhotoAspect::AddMeaningPhotoAspect(QObject* parent)
    : QObject(parent)
{
    changed();
}

void AddMeaningPhotoAspect::setAppend(bool on)
{
    assign(m_append, on);
}
void AddMeaningPhotoAspect::setAssetId(const QString& id)
{
    assign(m_assetId, id);
}
void AddMeaningPhotoAspect::setLocalPath(const QString& path)
{
    assign(m_localPath, path);
}
void AddMeaningPhotoAspect::setPhotoWidth(int w)
{
    assign(m_width, w);
}
void AddMeaningPhotoAspect::setPhotoHeight(int h)
{
    assign(m_height, h);
}
void AddMeaningPhotoAspect::setRotation(int degrees)
{
    assign(m_rotation, degrees);
}

qreal AddMeaningPhotoAspect::clampRatio(qreal ratio)
{
    if (std::isnan(ratio))
        return kFallbackRatio;
    // A 4000 × 1000 panorama gives 4 and is cut to 1.9; a 1000 × 4000 strip gives 0.25 and is
    // raised to 0.45.
    return std::clamp<qreal>(ratio, 0.45, 1.9);
}

qreal AddMeaningPhotoAspect::readFileRatio(const QString& path, int rotationDegrees)
{
    // The size the photo is shown at upright, read from the file's own headers.
    const QSize size = resolvePhotoPixelSizeSync(path);
    qreal ratio = size.width() > 0 && size.height() > 0 ? qreal(size.width()) / size.height() : kFallbackRatio;
    // A 4000 × 3000 file gives 1.333, which turns into 0.75 when the sides swap.
    if (rotationTransposes(rotationDegrees))
        ratio = 1 / ratio;
    return ratio;
}

// Inputs arrive one property at a time; work out the ratio once they are all in.
void AddMeaningPhotoAspect::changed()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, [this, round = m_scheduledRound] {
        // A timer from round 0 that fires after refresh() finds round 1 and leaves the work to any
        // newer timer.
        if (!m_scheduled || round != m_scheduledRound)
            return;
        m_scheduled = false;
        recompute();
    });
}

void AddMeaningPhotoAspect::refresh()
{
    ++m_scheduledRound;
    m_scheduled = false;
    recompute();
}

void AddMeaningPhotoAspect::recompute()
{
    // Raised even on runs that return early, so a read begun for older inputs is ignored when it
    // ends.
    const quint64 generation = ++m_generation;
    // An outdated read returns without clearing the flag, so it is cleared here.
    setReading(false);
    if (!m_append) {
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
    setRatio(kFallbackRatio);
    if (!file)
        return;
    setReading(true);
    auto* watcher = new QFutureWatcher<qreal>(this);
    connect(watcher, &QFutureWatcher<qreal>::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != m_generation)
            return;
        setReading(false);
        setRatio(clampRatio(watcher->result()));
    });
    // Set after connecting, so a read that ends quickly is not missed.
    watcher->setFuture(QtConcurrent::run(&AddMeaningPhotoAspect::readFileRatio, *file, m_rotation));
}

void AddMeaningPhotoAspect::setRatio(qreal ratio)
{
    if (qFuzzyCompare(ratio, m_ratio))
        return;
    m_ratio = ratio;
    Q_EMIT aspectRatioChanged();
}

void AddMeaningPhotoAspect::setReading(bool on)
{
    if (on == m_reading)
        return;
    m_reading = on;
    Q_EMIT readingChanged();
}

} // namespace velmora
