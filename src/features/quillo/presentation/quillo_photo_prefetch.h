#pragma once

#include "core/photo/photo_image_provider.h"
#include "features/quillo/presentation/quillo_session_controller.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Decodes the next photos of a session while the user looks at the current
// one, at the size their stage will ask for, so a decision shows the next
// photo at once (a 12 MP HEIC takes longer to decode than a key press may
// wait). The stage on screen sets the room its photo panel may take.
class QuilloPhotoPrefetch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::QuilloSessionController* session READ session WRITE setSession NOTIFY inputsChanged)
    // Only the stage on screen decodes ahead.
    Q_PROPERTY(bool active MEMBER m_active WRITE setActive NOTIFY inputsChanged)
    // The most room a photo panel takes, in logical pixels: the stage's width
    // less its margins, the height between header and bottom bar.
    Q_PROPERTY(QSizeF room MEMBER m_room WRITE setRoom NOTIFY inputsChanged)
    // Height of the date line and its gap above the photo.
    Q_PROPERTY(qreal dateReserve MEMBER m_dateReserve WRITE setDateReserve NOTIFY inputsChanged)
    Q_PROPERTY(qreal devicePixelRatio MEMBER m_dpr WRITE setDevicePixelRatio NOTIFY inputsChanged)
public:
    static constexpr int kAhead = 2;

    explicit QuilloPhotoPrefetch(QObject* parent = nullptr);

    [[nodiscard]] QuilloSessionController* session() const { return m_session; }
    void setSession(QuilloSessionController* session);
    void setActive(bool active);
    void setRoom(QSizeF room);
    void setDateReserve(qreal reserve);
    void setDevicePixelRatio(qreal dpr);

    // What the photos will be asked for at most: the panel geometry of the
    // stage, and the decode size the photo view derives from it.
    [[nodiscard]] static QList<PhotoPrefetch> plan(
        const QList<QuilloSessionPhoto>& photos, QSizeF room, qreal dateReserve, qreal devicePixelRatio);

Q_SIGNALS:
    void inputsChanged();

private:
    void schedule();
    void update();

    QPointer<QuilloSessionController> m_session;
    QMetaObject::Connection m_sessionChanged;
    bool m_active = false;
    QSizeF m_room;
    qreal m_dateReserve = 0;
    qreal m_dpr = 1;
    bool m_pending = false;
};

} // namespace velmora
