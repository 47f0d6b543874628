/*
 * Supplies the bookshelf's Japanese wording to QML and C++. Fixed labels are constant properties
 * over static getters, while labels with a month, a count or a name are put together by stateless
 * functions.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The bookshelf's words, in one place.
class MemoryListTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString back READ back CONSTANT)
    Q_PROPERTY(QString moodSubtitle READ moodSubtitle CONSTANT)
    Q_PROPERTY(QStringList viewLabels READ viewLabels CONSTANT)
    Q_PROPERTY(QString emptyMessage READ emptyMessage CONSTANT)
    Q_PROPERTY(QString write READ write CONSTANT)
public:
    using QObject::QObject;

    [[nodiscard]] static QString title() { return QStringLiteral("私の思い出"); }
    [[nodiscard]] static QString back() { return QStringLiteral("戻る"); }
    [[nodiscard]] static QString moodSubtitle() { return QStringLiteral("年月をこえて、同じ気持ちを一冊に。"); }
    // The three ways of reading, in tab order.
    [[nodiscard]] static QStringList viewLabels()
    {
        return {QStringLiteral("月ごとの本棚"), QStringLiteral("気持ちで読む"), QStringLiteral("自作本の本棚")};
    }
    // The line break is part of the text, so the view showing it must allow two lines.
    [[nodiscard]] static QString emptyMessage() { return QStringLiteral("写真を選んで、\n最初の記憶を綴りましょう。"); }
    [[nodiscard]] static QString write() { return QStringLiteral("綴る"); }

    Q_INVOKABLE static QString monthLabel(int month) { return QString::number(month) + QStringLiteral("月"); }
    // The label comes first and the fixed words follow: "7月" gives "7月の記憶を開く".
    Q_INVOKABLE static QString openMemoriesOf(const QString& label) { return label + QStringLiteral("の記憶を開く"); }
    Q_INVOKABLE static QString photoCount(int count) { return QString::number(count) + QStringLiteral("枚"); }
    // A mood book as a screen reader names it.
    Q_INVOKABLE static QString moodBookName(const QString& moodLabel, int count)
    {
        // An empty book is announced as not yet bound and leaves out the closing "開く" (open). With
        // the label "X", count 0 gives "X、まだ綴じていません" and count 3 gives "X、3枚、開く".
        if (count == 0)
            return moodLabel + QStringLiteral("、まだ綴じていません");
        return moodLabel + QStringLiteral("、") + photoCount(count) + QStringLiteral("、開く");
    }
};

} // namespace velmora
