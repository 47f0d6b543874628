/*
 * Asks the image provider to decode a session's next photos early, at sizes worked out from the
 * stage geometry. Changed inputs and the session's changed signal both lead to schedule, which
 * merges them into one update on the next event loop turn. update does nothing while inactive or
 * without a session, and otherwise hands the provider the list from plan. plan is static, so its
 * sizes depend on its arguments alone.
 */
#include "features/quillo/presentation/quillo_photo_prefetch.h"

#include "core/presentation/photo_geometry.h"
#include "features/quillo/presentation/quillo_stage_geometry.h"

#include <QQmlEngine>
#include <QTimer>

namespace velmora {

QuilloPhotoPrefetch::QuilloPhotoPrefetch(QObject* parent)
    : QObject(parent)
{
    // The setters emit inputsChanged only for a real change, so this one connection covers all of
    // them.
    connect(this, &QuilloPhotoPrefetch::inputsChanged, this, &QuilloPhotoPrefetch::schedule);
}

void QuilloPhotoPrefetch::setSession(QuilloSessionController* session)
{
    if (m_session == session)
        return;
    // Without this the previous session would go on triggering plans. Disconnecting the empty
    // handle of the first call has no effect.
    disconnect(m_sessionChanged);
    m_session = session;
    if (session)
        m_sessionChanged = connect(session, &QuilloSessionController::changed, this, &QuilloPhotoPrefetch::schedule);
    emit inputsChanged();
}

void QuilloPhotoPrefetch::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit inputsChanged();
}

void QuilloPhotoPrefetch::setRoom(QSizeF room)
{
    if (m_room == room)
        return;
    m_room = room;
    emit inputsChanged();
}

void QuilloPhotoPrefetch::setDateReserve(qreal reserve)
{
    // The comparison is relative, so against the initial 0 any nonzero reserve counts as a change.
    if (qFuzzyCompare(m_dateReserve, reserve))
        return;
    m_dateReserve = reserve;
    emit inputsChanged();
}

void QuilloPhotoPrefetch::setDevicePixelRatio(qreal dpr)
{
    if (qFuzzyCompare(m_dpr, dpr))
        return;
    m_dpr = dpr;
    emit inputsChanged();
}

QList<PhotoPrefetch> QuilloPhotoPrefetch::plan(
    const QList<QuilloSessionPhoto>& photos, QSizeF room, qreal dateReserve, qreal devicePixelRatio)
{
    QList<PhotoPrefetch> wanted;
    // Before the stage is laid out the room is empty, and no size can be worked out.
    if (room.width() <= 0 || room.height() <= 0)
        return wanted;
    for (const QuilloSessionPhoto& photo : photos) {
        // A photo without a size is measured when it loads; its box is not known yet.
        if (photo.localPath().isEmpty() || photo.width() <= 0 || photo.height() <= 0)
            continue;
        const qreal aspect = QuilloStageGeometry::aspectOf(photo.width(), photo.height());
        const qreal panelWidth = QuilloStageGeometry::panelMaxWidth(aspect, room.width());
        const QSizeF box = QuilloStageGeometry::photoBox(panelWidth, room.height(), aspect, dateReserve);
        if (box.isEmpty())
            continue;
        // The height comes from the box width and the aspect, not from the box height: a width of
        // 800 at aspect 4:3 gives 600.
        const QSize pixels = decodePixelSize(QSizeF(box.width(), box.width() / aspect), devicePixelRatio, 0);
        wanted.append({photo.localPath(), pixels});
    }
    return wanted;
}

void QuilloPhotoPrefetch::schedule()
{
    // Several inputs change together when a stage is laid out: plan once.
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before update, so that a change raised during it schedules another turn.
        m_pending = false;
        update();
    });
}

void QuilloPhotoPrefetch::update()
{
    if (!m_active || !m_session)
        return;
    PhotoImageProvider* photos = PhotoImageProvider::of(qmlEngine(this));
    if (!photos)
        return;
    // A ratio of zero or less falls back to 1.
    photos->prefetch(plan(m_session->upcomingPhotos(kAhead), m_room, m_dateReserve, m_dpr > 0 ? m_dpr : 1));
}

} // namespace velmora
