/*
 * Builds the Japanese notices that the outcomes of the open book's actions carry. The functions
 * are static and hold no state, so a caller needs no instance; the two notices that take a title
 * put it between 「 and 」, the others are fixed sentences.
 */
#pragma once

#include <QString>

namespace velmora {

// The notifications of the open book's actions, in one place.
struct DetailActionTexts {
    // With the title 旅 this gives 「旅」に入れました. The title goes in unchanged, so an empty one leaves
    // an empty pair of brackets.
    [[nodiscard]] static QString addedToBook(const QString& title)
    {
        return QStringLiteral("「") + title + QStringLiteral("」に入れました");
    }
    [[nodiscard]] static QString addToBookFailed()
    {
        return QStringLiteral("本に入れられませんでした。もう一度お試しください。");
    }
    [[nodiscard]] static QString removedFromBook(const QString& title)
    {
        return QStringLiteral("「") + title + QStringLiteral("」から外しました");
    }
    [[nodiscard]] static QString removeFromBookFailed()
    {
        return QStringLiteral("本から外せませんでした。もう一度お試しください。");
    }
    [[nodiscard]] static QString coverUpdated() { return QStringLiteral("表紙を更新しました"); }
    [[nodiscard]] static QString coverFailed()
    {
        return QStringLiteral("表紙にできませんでした。もう一度お試しください。");
    }
    [[nodiscard]] static QString relinked() { return QStringLiteral("この写真に繋ぎ直しました"); }
    [[nodiscard]] static QString relinkTaken() { return QStringLiteral("その写真は、別の綴りにもう繋がっています。"); }
    [[nodiscard]] static QString relinkSourceMoved()
    {
        return QStringLiteral("この綴りの写真は、さっき別のものに変わりました。");
    }
    [[nodiscard]] static QString relinkFailed() { return QStringLiteral("うまく繋げませんでした。"); }
};

} // namespace velmora
