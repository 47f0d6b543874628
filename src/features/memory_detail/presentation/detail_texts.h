/*
 * Supplies the fixed Japanese wording of the open book to QML and C++ alike. The plain labels are
 * constant properties backed by static getters, so they need no instance in C++ and have no change
 * signal for QML to follow. Wording that depends on the page is built by invokable functions from
 * a look, a position or an index. Those functions keep no state, so QML has to pass the current
 * value on each call.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The open book's words on its screens, in one place (the actions'
// notifications are in DetailActionTexts).
class DetailTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString notFound READ notFound CONSTANT)
    Q_PROPERTY(QString noMemories READ noMemories CONSTANT)
    Q_PROPERTY(QString continueWriting READ continueWriting CONSTANT)
    Q_PROPERTY(QString pasteMemory READ pasteMemory CONSTANT)
    Q_PROPERTY(QString backToShelf READ backToShelf CONSTANT)
    Q_PROPERTY(QString backToShelfShort READ backToShelfShort CONSTANT)
    Q_PROPERTY(QString rotatePhoto READ rotatePhoto CONSTANT)
    Q_PROPERTY(QString previous READ previous CONSTANT)
    Q_PROPERTY(QString previousWithKey READ previousWithKey CONSTANT)
    Q_PROPERTY(QString next READ next CONSTANT)
    Q_PROPERTY(QString nextWithKey READ nextWithKey CONSTANT)
    Q_PROPERTY(QString photoActions READ photoActions CONSTANT)
    Q_PROPERTY(QString wrongPhoto READ wrongPhoto CONSTANT)
    Q_PROPERTY(QString removeFromBook READ removeFromBook CONSTANT)
    Q_PROPERTY(QString addToBook READ addToBook CONSTANT)
    Q_PROPERTY(QString setAsCover READ setAsCover CONSTANT)
    Q_PROPERTY(QString help READ help CONSTANT)
    Q_PROPERTY(QString notWrittenYet READ notWrittenYet CONSTANT)
    Q_PROPERTY(QString layeredMemories READ layeredMemories CONSTANT)
    Q_PROPERTY(QString published READ published CONSTANT)
public:
    using QObject::QObject;

    [[nodiscard]] static QString notFound() { return QStringLiteral("見つかりませんでした"); }
    [[nodiscard]] static QString noMemories() { return QStringLiteral("記憶がありません"); }
    // The plus sign is the full-width character and part of the text, here and in pasteMemory().
    [[nodiscard]] static QString continueWriting() { return QStringLiteral("＋ 続きを綴る"); }
    [[nodiscard]] static QString pasteMemory() { return QStringLiteral("＋ 記憶をペタッと貼る"); }
    [[nodiscard]] static QString backToShelf() { return QStringLiteral("本棚に戻る"); }
    [[nodiscard]] static QString backToShelfShort() { return QStringLiteral("← 本棚"); }
    [[nodiscard]] static QString rotatePhoto() { return QStringLiteral("写真を回転"); }
    [[nodiscard]] static QString previous() { return QStringLiteral("前へ"); }
    // Same word as previous() with the key added in full-width brackets; a change of key has to be
    // made here too, as in nextWithKey().
    [[nodiscard]] static QString previousWithKey() { return QStringLiteral("前へ（←）"); }
    [[nodiscard]] static QString next() { return QStringLiteral("次へ"); }
    [[nodiscard]] static QString nextWithKey() { return QStringLiteral("次へ（→）"); }
    [[nodiscard]] static QString photoActions() { return QStringLiteral("この写真の操作"); }
    [[nodiscard]] static QString wrongPhoto() { return QStringLiteral("別の写真だった"); }
    [[nodiscard]] static QString removeFromBook() { return QStringLiteral("この自作本から外す"); }
    [[nodiscard]] static QString addToBook() { return QStringLiteral("自作本に入れる"); }
    [[nodiscard]] static QString setAsCover() { return QStringLiteral("この本の表紙にする"); }
    [[nodiscard]] static QString help() { return QStringLiteral("使い方"); }
    [[nodiscard]] static QString notWrittenYet() { return QStringLiteral("（まだ書かれていません）"); }
    // The dashes belong to the string, so the view gets the divider and its words as one text.
    [[nodiscard]] static QString layeredMemories() { return QStringLiteral("-----重ねた記憶-----"); }
    [[nodiscard]] static QString published() { return QStringLiteral("web に公開中"); }

    // The menu entry that switches a page to the other look.
    Q_INVOKABLE static QString switchLayout(const QString& effectiveLayout)
    {
        // Names the look the page will change to, not the one it has: "letter" offers the
        // pasted-note look, and any other value, "album" included, offers the diary look.
        return effectiveLayout == QLatin1String("letter") ? QStringLiteral("貼り紙風にする")
                                                          : QStringLiteral("日記風にする");
    }
    // The page arrows under a page, in the album or the letter look.
    Q_INVOKABLE static QString previousLabel(const QString& look)
    {
        // The album look gets the longer wording. The comparison is exact and case-sensitive, so
        // any other value falls back to the short letter form.
        return look == QLatin1String("album") ? QStringLiteral("← 前へ") : QStringLiteral("← 前");
    }
    // Mirrors previousLabel() with the arrow after the word; both need the same look, or the two
    // arrows under a page differ in style.
    Q_INVOKABLE static QString nextLabel(const QString& look)
    {
        return look == QLatin1String("album") ? QStringLiteral("次へ →") : QStringLiteral("次 →");
    }
    // A diary entry's date: the first as written, later ones as additions.
    Q_INVOKABLE static QString entryDate(int position, const QString& dateJP)
    {
        // Position counts from 0, oldest first, as in DetailMeaningValue. Position 0 returns the
        // date unchanged; position 2 returns it followed by " に追記", whose leading space is part of
        // the literal.
        return position == 0 ? dateJP : dateJP + QStringLiteral(" に追記");
    }
    // Tells colours apart by number rather than by hue. The index counts from 0 and the name from
    // 1, so index 0 gives "付箋の色 1".
    Q_INVOKABLE static QString stickyColorName(int index)
    {
        return QStringLiteral("付箋の色 ") + QString::number(index + 1);
    }
};

} // namespace velmora
