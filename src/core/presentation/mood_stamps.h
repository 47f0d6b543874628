#pragma once

#include "core/presentation/mood_stamp_option.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The mood table for QML.
class MoodStamps : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<velmora::MoodStampOption> options READ options CONSTANT)
    Q_PROPERTY(QString ringSource READ ringSource CONSTANT)
public:
    using QObject::QObject;

    // Every mood in the table's order.
    [[nodiscard]] static QList<MoodStampOption> options();
    // Exact, case-sensitive: one of the ten keys.
    Q_INVOKABLE static bool isMood(const QString& key);
    Q_INVOKABLE static QString moodLabelFromKey(const QString& key);
    Q_INVOKABLE static QColor inkFor(const QString& key);
    // The stamp picture of a mood, or "" for a key outside the table.
    Q_INVOKABLE static QString stampSource(const QString& key);
    [[nodiscard]] static QString ringSource()
    {
        return QStringLiteral("qrc:/Velmora/assets/UI/crayon_stamp_mask_v2.webp");
    }
    // 0.42 of the photo width within [400/3, 450]; height is width / 1.5.
    Q_INVOKABLE static QSizeF moodStampRestSize(qreal photoWidth);
};

} // namespace velmora
