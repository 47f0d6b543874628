#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Which controls can be pointed at by a help card, per target, in
// registration order. A target with no entries is dropped.
class HelpHighlightRegistry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE void registerControl(const QString& target, QQuickItem* item);
    Q_INVOKABLE void unregisterControl(const QString& target, QQuickItem* item);
    // The most recently registered control for the target that is laid out now.
    Q_INVOKABLE QQuickItem* resolve(const QString& target) const;
    Q_INVOKABLE bool contains(const QString& target) const { return resolve(target) != nullptr; }
    [[nodiscard]] int entryCount(const QString& target) const;
    // Where a scroll view goes so that a control is centred (see HelpHighlightSession).
    Q_INVOKABLE static qreal centredScrollOffset(
        qreal itemTopInContent, qreal itemHeight, qreal viewportHeight, qreal contentHeight);

    // On screen with a box of its own.
    [[nodiscard]] static bool isLaidOut(const QQuickItem* item);

private:
    QHash<QString, QList<QPointer<QQuickItem>>> m_entries;
};

} // namespace velmora
