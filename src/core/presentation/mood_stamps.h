#pragma once

#include <QColor>
#include <QObject>
#include <QSizeF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The mood table for QML.
class MoodStamps : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList options READ options CONSTANT)
    Q_PROPERTY(QString ringSource READ ringSource CONSTANT)
public:
    using QObject::QObject;

    // Every mood as {key, emoji, label, ink}, in the table's order.
    [[nodiscard]] static QVariantList options();
    // The mood as {key, emoji, label, ink}, or null.
    Q_INVOKABLE static QVariant moodFromKey(const QString& key);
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
