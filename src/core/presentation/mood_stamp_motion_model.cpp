/*
 * Turns a progress value between 0 and 1 into a stamp's position, size, opacity and press scale,
 * and decides when that progress runs. The free functions build a path from the photo size, then a
 * frame from path and progress. Changes of key, identity or animate are gathered into one
 * settle(), which compares them with the values last settled and then runs, jumps to rest or does
 * nothing. No change settles before attached() has run. Geometry setters only announce a new
 * frame, so a resize during a run moves the stamp without restarting it.
 */
#include "core/presentation/mood_stamp_motion_model.h"

#include "core/presentation/mood_stamps.h"

#include <QEasingCurve>
#include <QTimer>
#include <algorithm>

namespace velmora {

MoodStampPath moodStampAroundPhoto(qreal pw, qreal ph, qreal sideRoom, qreal verticalRoom)
{
    MoodStampPath path;
    path.restWidth = MoodStamps::moodStampRestSize(pw).width();
    const qreal r = path.restWidth;
    // The upper bound is kept at or above r because std::clamp needs ordered bounds. A 400 × 300
    // photo gives r = 168 and min(320, 189), so the stamp starts 189 wide.
    path.startWidth = std::clamp<qreal>(std::min(0.8 * pw, 0.63 * ph), r, std::max<qreal>(r, 560));
    const qreal rh = r / 1.5;
    path.start = {pw / 2, ph / 2};
    // With no side room the stamp's left edge sits on the photo's left edge; room moves it out by
    // at most 0.55 r. Vertically it hangs below the photo by the given room, held between 8% and
    // 92% of its height. For r = 168 and side room 40 the centre is at x = 44.
    path.end = {r / 2 - std::min(0.55 * r, std::max<qreal>(sideRoom, 0)),
        ph + std::clamp(verticalRoom, 0.08 * rh, 0.92 * rh) - rh / 2};
    return path;
}

MoodStampPath moodStampAwayFromPhoto(qreal pw, qreal ph, QPointF start, QPointF end)
{
    // Borrows only the two widths; the rooms passed as 0 affect just the end point, which is
    // replaced below.
    MoodStampPath path = moodStampAroundPhoto(pw, ph, 0, 0);
    path.start = start;
    path.end = end;
    return path;
}

MoodStampFrame moodStampFrameAt(const MoodStampPath& path, qreal p)
{
    static const QEasingCurve inOutCubic(QEasingCurve::InOutCubic);
    p = std::clamp<qreal>(p, 0, 1);
    // The stamp stays at its start until p = 0.38 (342 ms of 900), then eases to the end over the
    // rest.
    const qreal t = inOutCubic.valueForProgress(std::clamp<qreal>((p - 0.38) / 0.62, 0, 1));
    MoodStampFrame f;
    f.centre = path.start + (path.end - path.start) * t;
    f.width = path.startWidth + (path.restWidth - path.startWidth) * t;
    f.height = f.width / 1.5;
    f.opacity = std::clamp<qreal>(p / 0.08, 0, 1);
    // The backdrop is gone once 45% of the eased travel is done, well before the stamp rests.
    f.backdrop = std::clamp<qreal>(1 - t / 0.45, 0, 1);
    // The press shrinks from 1.48 to 0.9 at p = 0.14, then recovers to 1 at 0.28. The pieces meet
    // at those values, so changing one constant means changing its neighbour, and the press ends
    // before the travel begins.
    if (p < 0.14)
        f.pressScale = 1.48 - (p / 0.14) * 0.58;
    else if (p < 0.28)
        f.pressScale = 0.9 + ((p - 0.14) / 0.14) * 0.1;
    else
        f.pressScale = 1;
    return f;
}

MoodStampMotionModel::MoodStampMotionModel(QObject* parent)
    : QObject(parent)
{
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(kDurationMs);
    connect(
        &m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setProgress(v.toReal()); });
    connect(&m_animation, &QAbstractAnimation::stateChanged, this, &MoodStampMotionModel::runningChanged);
}

void MoodStampMotionModel::setKey(const QString& key)
{
    if (key == m_key)
        return;
    m_key = key;
    Q_EMIT inputChanged();
    scheduleSettle();
}

void MoodStampMotionModel::setIdentity(const QString& identity)
{
    if (identity == m_identity)
        return;
    m_identity = identity;
    Q_EMIT inputChanged();
    scheduleSettle();
}

void MoodStampMotionModel::setAnimate(bool animate)
{
    if (animate == m_animate)
        return;
    m_animate = animate;
    Q_EMIT inputChanged();
    scheduleSettle();
}

void MoodStampMotionModel::setReducedMotion(bool on)
{
    // No settle here: the flag is read when a run starts, so a run already under way carries on.
    if (on == m_reducedMotion)
        return;
    m_reducedMotion = on;
    Q_EMIT inputChanged();
}

#define VELMORA_FRAME_SETTER(name, member, type)                                                                       \
    void MoodStampMotionModel::name(type v)                                                                            \
    {                                                                                                                  \
        if (member == v)                                                                                               \
            return;                                                                                                    \
        member = v;                                                                                                    \
        Q_EMIT frameChanged();                                                                                         \
    }
VELMORA_FRAME_SETTER(setPhotoWidth, m_pw, qreal)
VELMORA_FRAME_SETTER(setPhotoHeight, m_ph, qreal)
VELMORA_FRAME_SETTER(setSideRoom, m_sideRoom, qreal)
VELMORA_FRAME_SETTER(setVerticalRoom, m_verticalRoom, qreal)
VELMORA_FRAME_SETTER(setStartPoint, m_startPoint, QPointF)
VELMORA_FRAME_SETTER(setEndPoint, m_endPoint, QPointF)
#undef VELMORA_FRAME_SETTER

void MoodStampMotionModel::setPlacement(const QString& placement)
{
    if (placement == m_placement)
        return;
    m_placement = placement;
    Q_EMIT frameChanged();
}

void MoodStampMotionModel::setProgress(qreal p)
{
    p = std::clamp<qreal>(p, 0, 1);
    if (p == m_progress)
        return;
    m_progress = p;
    Q_EMIT frameChanged();
}

MoodStampPath MoodStampMotionModel::path() const
{
    // Any other text, not just "around", takes the around path.
    if (m_placement == QLatin1String("away"))
        return moodStampAwayFromPhoto(m_pw, m_ph, m_startPoint, m_endPoint);
    return moodStampAroundPhoto(m_pw, m_ph, m_sideRoom, m_verticalRoom);
}

void MoodStampMotionModel::attached()
{
    if (m_attached)
        return;
    m_attached = true;
    m_settlePending = false;
    // Recording the first inputs here keeps them from counting as changes in the next settle().
    m_settledKey = m_key;
    m_settledIdentity = m_identity;
    m_settledAnimate = m_animate;
    if (!m_key.isEmpty() && m_animate)
        run();
    else
        jumpToRest();
}

void MoodStampMotionModel::attachLater()
{
    QMetaObject::invokeMethod(this, &MoodStampMotionModel::attached, Qt::QueuedConnection);
}

void MoodStampMotionModel::scheduleSettle()
{
    if (!m_attached || m_settlePending)
        return;
    m_settlePending = true;
    // Bindings change one property at a time; judge the update once they all landed.
    QTimer::singleShot(0, this, [this] {
        // A direct settle() clears the flag, which leaves this timer with nothing to do.
        if (m_settlePending)
            settle();
    });
}

void MoodStampMotionModel::settle()
{
    m_settlePending = false;
    if (!m_attached)
        return;
    // The comparisons must come before the settled copies are overwritten below.
    const bool newIdentity = m_identity != m_settledIdentity;
    const bool keyChanged = m_key != m_settledKey;
    const bool animateTurnedOn = m_animate && !m_settledAnimate;
    m_settledKey = m_key;
    m_settledIdentity = m_identity;
    m_settledAnimate = m_animate;
    // A new identity goes to rest even if the key changed with it; a new key plays only under the
    // same identity.
    if (newIdentity || m_key.isEmpty()) {
        jumpToRest();
        return;
    }
    if (animateTurnedOn || keyChanged)
        run();
}

void MoodStampMotionModel::run()
{
    if (m_reducedMotion) {
        jumpToRest();
        return;
    }
    m_animation.stop();
    // Back to 0 before starting, where the opacity is 0, so the old resting frame does not linger.
    setProgress(0);
    m_animation.start();
}

void MoodStampMotionModel::jumpToRest()
{
    // Stopped first, so no later tick can overwrite the resting progress.
    m_animation.stop();
    setProgress(1);
}

} // namespace velmora
