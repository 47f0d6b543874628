/*
 * Exposes fixed Japanese strings to QML through one singleton; the properties are CONSTANT, so
 * bindings get no change signal and each getter must keep returning the same text while the app
 * runs.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The texts of the app root's own views.
class AppTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString upgradingTitle READ upgradingTitle CONSTANT)
    Q_PROPERTY(QString upgradingBody READ upgradingBody CONSTANT)
    Q_PROPERTY(QString notFound READ notFound CONSTANT)
public:
    using QObject::QObject;

    [[nodiscard]] static QString upgradingTitle() { return QStringLiteral("日記を新しいバージョンに合わせています"); }
    [[nodiscard]] static QString upgradingBody()
    {
        return QStringLiteral(
            "書いた言葉はそのまま残ります。日記が大きいと少し時間がかかります。終わるまでお待ちください。");
    }
    [[nodiscard]] static QString notFound() { return QStringLiteral("ページが見つかりませんでした"); }
};

} // namespace velmora
