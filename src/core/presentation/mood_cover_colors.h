#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The colours of one mood book's cover, all from the mood's ink: a light
// cover, a deeper binding, the window panel between them, a dark count and
// the stamp. An empty book is paler.
class MoodCoverColors {
    Q_GADGET
    QML_VALUE_TYPE(moodCoverColors)
    Q_PROPERTY(QColor cover MEMBER cover)
    Q_PROPERTY(QColor binding MEMBER binding)
    Q_PROPERTY(QColor window MEMBER window)
    Q_PROPERTY(QColor count MEMBER count)
    Q_PROPERTY(QColor stamp MEMBER stamp)
public:
    QColor cover;
    QColor binding;
    QColor window;
    QColor count;
    QColor stamp;

    [[nodiscard]] static MoodCoverColors of(QColor ink, bool empty, qreal tint);
    bool operator==(const MoodCoverColors&) const = default;
};

} // namespace velmora
