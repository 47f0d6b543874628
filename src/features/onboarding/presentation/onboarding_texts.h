/*
 * Supplies the fixed button labels and closing texts of the introduction to QML as a singleton.
 * The properties are constant and read static functions, so bindings are never told of a change
 * and C++ can use the texts without an instance.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The texts of the introduction around its story pages.
class OnboardingTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString back READ back CONSTANT)
    Q_PROPERTY(QString next READ next CONSTANT)
    Q_PROPERTY(QString start READ start CONSTANT)
    Q_PROPERTY(QString skip READ skip CONSTANT)
    Q_PROPERTY(QString folderMode READ folderMode CONSTANT)
    Q_PROPERTY(QString singleMode READ singleMode CONSTANT)
    Q_PROPERTY(QString closingLead READ closingLead CONSTANT)
    Q_PROPERTY(QString closingWish READ closingWish CONSTANT)
public:
    using QObject::QObject;

    [[nodiscard]] static QString back() { return QStringLiteral("もどる"); }
    // Labels the main button until the closing page, where start() takes its place.
    [[nodiscard]] static QString next() { return QStringLiteral("つぎへ"); }
    [[nodiscard]] static QString start() { return QStringLiteral("はじめる"); }
    [[nodiscard]] static QString skip() { return QStringLiteral("スキップ"); }
    [[nodiscard]] static QString folderMode() { return QStringLiteral("フォルダで"); }
    [[nodiscard]] static QString singleMode() { return QStringLiteral("1枚ずつ"); }
    // The line breaks belong to the text and set where its three lines end; a rewording has to
    // place them anew.
    [[nodiscard]] static QString closingLead()
    {
        return QStringLiteral("うれしい日も、そうでない日も。\nどの写真にも、\nあなたの時間が詰まっています。");
    }
    [[nodiscard]] static QString closingWish() { return QStringLiteral("あなただけの\n大切な本棚になりますように。"); }
};

} // namespace velmora
