#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Texts the shared widgets and several screens say.
class CommonTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString retry READ retry CONSTANT)
    Q_PROPERTY(QString close READ close CONSTANT)
    Q_PROPERTY(QString back READ back CONSTANT)
    Q_PROPERTY(QString help READ help CONSTANT)
    Q_PROPERTY(QString closeHelp READ closeHelp CONSTANT)
    Q_PROPERTY(QString reload READ reload CONSTANT)
    Q_PROPERTY(QString openSettings READ openSettings CONSTANT)
    Q_PROPERTY(QString wordsRemain READ wordsRemain CONSTANT)
public:
    using QObject::QObject;

    [[nodiscard]] static QString retry() { return QStringLiteral("再試行"); }
    [[nodiscard]] static QString close() { return QStringLiteral("閉じる"); }
    [[nodiscard]] static QString back() { return QStringLiteral("戻る"); }
    [[nodiscard]] static QString help() { return QStringLiteral("使い方"); }
    [[nodiscard]] static QString closeHelp() { return QStringLiteral("説明を閉じる"); }
    [[nodiscard]] static QString reload() { return QStringLiteral("もう一度読み込む"); }
    [[nodiscard]] static QString openSettings() { return QStringLiteral("設定を開く"); }
    [[nodiscard]] static QString wordsRemain() { return QStringLiteral("綴った言葉は残っています。"); }

    // "2024年": a year as shelves and lists name it.
    Q_INVOKABLE static QString yearLabel(int year) { return QString::number(year) + QStringLiteral("年"); }
    // "12枚": how many photos a book holds, as its spine says it.
    Q_INVOKABLE static QString photoCount(int count) { return QString::number(count) + QStringLiteral("枚"); }
    // "うれしいの気持ちスタンプ": the name of a mood's stamp.
    Q_INVOKABLE static QString moodStampName(const QString& moodLabel)
    {
        return moodLabel + QStringLiteral("の気持ちスタンプ");
    }
};

} // namespace velmora
