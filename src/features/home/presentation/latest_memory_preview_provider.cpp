/*
 * Follows the latest memory through a live query and turns it into what the home screen shows.
 * Either the constructor with a database or componentComplete() starts the watch, and both
 * outcomes of the query write the same three fields before emitting changed(). The properties are
 * worked out from those fields on each read. Once a first result or error has arrived, loading()
 * stays false for good.
 */
#include "features/home/presentation/latest_memory_preview_provider.h"

#include "core/context/app_context.h"
#include "core/database/app_database.h"
#include "core/database/daos/memory_dao.h"
#include "core/database/live_query.h"
#include "core/presentation/app_photo_source.h"
#include "core/presentation/mood_table.h"

#include <QQmlEngine>

namespace velmora {

namespace {
constexpr qreal kFallbackAspectRatio = 4.0 / 3.0;
}

LatestMemoryPreviewProvider::LatestMemoryPreviewProvider(QObject* parent)
    : QObject(parent)
{
}

LatestMemoryPreviewProvider::LatestMemoryPreviewProvider(AppDatabase* database, QObject* parent)
    : QObject(parent)
{
    watch(database);
}

LatestMemoryPreviewProvider::~LatestMemoryPreviewProvider() = default;

void LatestMemoryPreviewProvider::componentComplete()
{
    // A query exists already if the constructor was given a database; a second one would replace
    // it.
    if (m_query)
        return;
    const AppContext* services = AppContext::of(qmlEngine(this));
    if (services && services->database()) {
        watch(services->database());
    } else {
        // Without a store there is nothing to preview: show the centre layout.
        m_received = true;
        m_hasError = true;
        Q_EMIT changed();
    }
}

// The database must not be null, as it is used at once; componentComplete() checks this first.
void LatestMemoryPreviewProvider::watch(AppDatabase* database)
{
    m_query = database->memoryDao().watchLatestMemoryPreview();
    connect(m_query.get(), &LiveQueryBase::updated, this, [this] {
        m_received = true;
        m_hasError = false;
        // Two layers of optional are flattened here: a query without a value and a query that
        // found no memory both leave m_value empty.
        m_value = m_query->value().value_or(std::nullopt);
        Q_EMIT changed();
    });
    // A failed read shows what a store without memories shows; the next
    // successful run after a write brings the preview back.
    connect(m_query.get(), &LiveQueryBase::failed, this, [this] {
        m_received = true;
        m_hasError = true;
        m_value.reset();
        Q_EMIT changed();
    });
}

bool LatestMemoryPreviewProvider::loading() const
{
    return !m_received;
}

QString LatestMemoryPreviewProvider::wideLayout() const
{
    if (loading())
        return QStringLiteral("skeleton");
    // An error has cleared m_value or never filled it, so it needs no case of its own.
    return m_value ? QStringLiteral("split") : QStringLiteral("centre");
}

QString LatestMemoryPreviewProvider::dateText(const QDateTime& when)
{
    // Converted to local time before the date is taken, since a moment late in the UTC evening can
    // already belong to the next day locally.
    const QDate day = when.toLocalTime().date();
    return QStringLiteral("%1年%2月%3日")
        .arg(day.year(), 4, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

qreal LatestMemoryPreviewProvider::previewAspectRatio(const MemoryPhoto& photo)
{
    return photo.effectiveAspectRatio().value_or(kFallbackAspectRatio);
}

HomePreviewValue LatestMemoryPreviewProvider::preview() const
{
    if (!m_value)
        return {};
    const MemoryPhoto& photo = m_value->photo;
    const MemoryMeaning& meaning = m_value->meaning;
    HomePreviewValue value;
    value.photoId = photo.id;
    value.source = AppPhotoSource::of(photo.assetId.value_or(QString()), photo.localPath.value_or(QString()),
        int(photo.width.value_or(0)), int(photo.height.value_or(0)), int(photo.rotation));
    value.aspectRatio = previewAspectRatio(photo);
    value.moodKey = meaning.mood;
    // moodKey passes on whatever is stored, so hasMood tells QML whether that key is a known one.
    value.hasMood = isMoodKey(meaning.mood);
    value.dateText = dateText(meaning.createdAt);
    value.body = meaning.body;
    return value;
}

} // namespace velmora
