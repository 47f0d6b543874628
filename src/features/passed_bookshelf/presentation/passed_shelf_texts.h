#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The passed shelf's words, in one place.
class PassedShelfTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString emptyMessage READ emptyMessage CONSTANT)
    Q_PROPERTY(QString pending READ pending CONSTANT)
public:
    using QObject::QObject;

    [[nodiscard]] static QString title() { return QStringLiteral("また今度にした写真"); }
    [[nodiscard]] static QString emptyMessage() { return QStringLiteral("「また今度」にした写真はまだありません。"); }
    // The mark on a filled month.
    [[nodiscard]] static QString pending() { return QStringLiteral("保留中"); }

    Q_INVOKABLE static QString monthLabel(int month) { return QString::number(month) + QStringLiteral("月"); }
    Q_INVOKABLE static QString photoCount(int count) { return QString::number(count) + QStringLiteral("枚"); }
    // A filled month as a screen reader names it.
    Q_INVOKABLE static QString openMonth(int month)
    {
        return QString::number(month) + QStringLiteral("月のまた今度の写真を開く");
    }
};

} // namespace velmora
