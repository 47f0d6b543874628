#pragma once

#include <QObject>
#include <QPointF>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// One frame of the travelling stamp.
struct MoodStampFrame {
    // The middle of the stamp, so an item placed by its top left corner must subtract half the
    // width and height.
    QPointF centre;
    qreal width = 0;
    qreal height = 0;
    qreal opacity = 0;
    // From 1 at the start down to 0 during the travel.
    qreal backdrop = 0;
    // Not included in width and height; the view has to apply it as a scale of its own.
    qreal pressScale = 1;
};

// Heights are not stored, because a frame derives its height as width / 1.5. Both points are
// centres of the stamp.
struct MoodStampPath {
    QPointF start;
    QPointF end;
    qreal startWidth = 0;
    qreal restWidth = 0;
};

// Where the stamp starts and rests, for a photo of pw × ph.
[[nodiscard]] MoodStampPath moodStampAroundPhoto(qreal pw, qreal ph, qreal sideRoom, qreal verticalRoom);
// Takes the two points as given; the photo size decides only the widths.
[[nodiscard]] MoodStampPath moodStampAwayFromPhoto(qreal pw, qreal ph, QPointF start, QPointF end);
// p runs 0 → 1 over 900 ms; p = 1 is the resting frame.
[[nodiscard]] MoodStampFrame moodStampFrameAt(const MoodStampPath& path, qreal p);

// The stamp that lands next to a photo. QML binds the frame values; this
// decides when the 900 ms run starts again and when it jumps to rest.
class MoodStampMotionModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY inputChanged)
    Q_PROPERTY(QString identity READ identity WRITE setIdentity NOTIFY inputChanged)
    Q_PROPERTY(bool animate READ animate WRITE setAnimate NOTIFY inputChanged)
    Q_PROPERTY(bool reducedMotion READ reducedMotion WRITE setReducedMotion NOTIFY inputChanged)
    Q_PROPERTY(qreal photoWidth READ photoWidth WRITE setPhotoWidth NOTIFY frameChanged)
    Q_PROPERTY(qreal photoHeight READ photoHeight WRITE setPhotoHeight NOTIFY frameChanged)
    // "around" (side room, vertical room) or "away" (start point, end point).
    Q_PROPERTY(QString placement READ placement WRITE setPlacement NOTIFY frameChanged)
    Q_PROPERTY(qreal sideRoom MEMBER m_sideRoom WRITE setSideRoom NOTIFY frameChanged)
    Q_PROPERTY(qreal verticalRoom MEMBER m_verticalRoom WRITE setVerticalRoom NOTIFY frameChanged)
    Q_PROPERTY(QPointF startPoint MEMBER m_startPoint WRITE setStartPoint NOTIFY frameChanged)
    Q_PROPERTY(QPointF endPoint MEMBER m_endPoint WRITE setEndPoint NOTIFY frameChanged)
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY frameChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(bool drawn READ drawn NOTIFY inputChanged)
    Q_PROPERTY(qreal centerX READ centerX NOTIFY frameChanged)
    Q_PROPERTY(qreal centerY READ centerY NOTIFY frameChanged)
    Q_PROPERTY(qreal stampWidth READ stampWidth NOTIFY frameChanged)
    Q_PROPERTY(qreal stampHeight READ stampHeight NOTIFY frameChanged)
    Q_PROPERTY(qreal stampOpacity READ stampOpacity NOTIFY frameChanged)
    Q_PROPERTY(qreal backdrop READ backdrop NOTIFY frameChanged)
    Q_PROPERTY(qreal pressScale READ pressScale NOTIFY frameChanged)
public:
    // The phases of a frame are fractions of progress, so another duration stretches or shortens
    // all of them in proportion.
    static constexpr int kDurationMs = 900;

    explicit MoodStampMotionModel(QObject* parent = nullptr);

    [[nodiscard]] QString key() const { return m_key; }
    void setKey(const QString& key);
    [[nodiscard]] QString identity() const { return m_identity; }
    void setIdentity(const QString& identity);
    [[nodiscard]] bool animate() const { return m_animate; }
    void setAnimate(bool animate);
    [[nodiscard]] bool reducedMotion() const { return m_reducedMotion; }
    void setReducedMotion(bool on);
    [[nodiscard]] qreal photoWidth() const { return m_pw; }
    void setPhotoWidth(qreal w);
    [[nodiscard]] qreal photoHeight() const { return m_ph; }
    void setPhotoHeight(qreal h);
    [[nodiscard]] QString placement() const { return m_placement; }
    void setPlacement(const QString& placement);
    void setSideRoom(qreal v);
    void setVerticalRoom(qreal v);
    void setStartPoint(QPointF p);
    void setEndPoint(QPointF p);
    [[nodiscard]] qreal progress() const { return m_progress; }
    // Also writable from QML. Writing it doesn't stop a run, whose next tick sets progress again.
    void setProgress(qreal p);
    // Read from the animation itself, so there is no separate flag to keep in step.
    [[nodiscard]] bool running() const { return m_animation.state() == QAbstractAnimation::Running; }
    // Depends on the key alone: a stamp with a key counts as drawn before attached() and while at
    // rest.
    [[nodiscard]] bool drawn() const { return !m_key.isEmpty(); }

    [[nodiscard]] MoodStampPath path() const;
    // Computed on every call, so each bound value costs one computation per change, and no cached
    // frame can go stale.
    [[nodiscard]] MoodStampFrame frame() const { return moodStampFrameAt(path(), m_progress); }
    [[nodiscard]] qreal centerX() const { return frame().centre.x(); }
    [[nodiscard]] qreal centerY() const { return frame().centre.y(); }
    [[nodiscard]] qreal stampWidth() const { return frame().width; }
    [[nodiscard]] qreal stampHeight() const { return frame().height; }
    [[nodiscard]] qreal stampOpacity() const { return frame().opacity; }
    [[nodiscard]] qreal backdrop() const { return frame().backdrop; }
    [[nodiscard]] qreal pressScale() const { return frame().pressScale; }

    // Called once after the view's first frame.
    Q_INVOKABLE void attached();
    // attached() once the event loop turns (the view calls this when it is made); dropped if this goes first.
    Q_INVOKABLE void attachLater();
    // Applies the pending input changes at once (normally on the next turn of the event loop).
    Q_INVOKABLE void settle();

Q_SIGNALS:
    // Sent by the setter at once, before settle() has decided whether a run starts.
    void inputChanged();
    // Shared by the geometry inputs, progress and all frame values, since a change to one input
    // can move several of them.
    void frameChanged();
    void runningChanged();

private:
    // Queues one settle() for the next turn of the event loop; further changes before then join
    // it.
    void scheduleSettle();
    // Starts from progress 0, even during a run, or goes straight to rest under reduced motion.
    void run();
    void jumpToRest();

    QString m_key;
    QString m_identity;
    bool m_animate = false;
    bool m_reducedMotion = false;
    qreal m_pw = 0;
    qreal m_ph = 0;
    // Selects which fields below are used: the two rooms for "around", the two points for "away".
    // The unused pair keeps its values.
    QString m_placement = QStringLiteral("around");
    qreal m_sideRoom = 0;
    qreal m_verticalRoom = 0;
    QPointF m_startPoint;
    QPointF m_endPoint;
    // Starting at 1 gives the resting frame until attached() decides whether to run.
    qreal m_progress = 1;
    // Held by value, so it ends together with the model that its callback writes to.
    QVariantAnimation m_animation;

    // Set once by attached() and not cleared again; until then changed inputs queue no settle().
    bool m_attached = false;
    // True while a queued settle() is still to come, which keeps it to one at a time.
    bool m_settlePending = false;
    // Inputs as last settled.
    QString m_settledKey;
    QString m_settledIdentity;
    bool m_settledAnimate = false;
};

} // namespace velmora
