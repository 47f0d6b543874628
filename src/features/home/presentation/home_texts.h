/*
 * Supplies the fixed Japanese wording of the home screen as constant QML properties backed by
 * static functions. It holds no state, so C++ code can call the functions without an instance.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The texts of the home screen.
class HomeTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString tagline READ tagline CONSTANT)
    Q_PROPERTY(QString bookshelf READ bookshelf CONSTANT)
    Q_PROPERTY(QString write READ write CONSTANT)
    Q_PROPERTY(QString writeSubtitle READ writeSubtitle CONSTANT)
    Q_PROPERTY(QString settings READ settings CONSTANT)
    Q_PROPERTY(QString recentMemory READ recentMemory CONSTANT)
public:
    using QObject::QObject;

    [[nodiscard]] static QString tagline() { return QStringLiteral("あなたの記憶を、そっと綴じる。"); }
    [[nodiscard]] static QString bookshelf() { return QStringLiteral("本棚を見る"); }
    [[nodiscard]] static QString write() { return QStringLiteral("綴る"); }
    [[nodiscard]] static QString writeSubtitle() { return QStringLiteral("写真に気持ちを添える"); }
    [[nodiscard]] static QString settings() { return QStringLiteral("設定"); }
    // Also the first half of HomePreviewValue::accessibleName(), so a change here alters what is
    // spoken for the preview as well.
    [[nodiscard]] static QString recentMemory() { return QStringLiteral("最近綴った記憶"); }
};

} // namespace velmora
