/*
 * Supplies the fixed Japanese wording for hand-made books to QML, and to C++ through the same
 * static functions. Texts without a parameter are constant properties, so a binding reads them
 * once and is never told of a change. Texts that contain a book's title are invokable functions
 * instead, because they need the title as an argument. No function here keeps any state.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The hand-made books' words, in one place.
class CustomBookTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString chooseBook READ chooseBook CONSTANT)
    Q_PROPERTY(QString newBook READ newBook CONSTANT)
    Q_PROPERTY(QString bookName READ bookName CONSTANT)
    Q_PROPERTY(QString create READ create CONSTANT)
    Q_PROPERTY(QString rename READ rename CONSTANT)
    Q_PROPERTY(QString confirmRename READ confirmRename CONSTANT)
    Q_PROPERTY(QString unbind READ unbind CONSTANT)
    Q_PROPERTY(QString cancel READ cancel CONSTANT)
    Q_PROPERTY(QString bookMenu READ bookMenu CONSTANT)
    Q_PROPERTY(QString emptyMessage READ emptyMessage CONSTANT)
    Q_PROPERTY(QString showMonthShelf READ showMonthShelf CONSTANT)
public:
    using QObject::QObject;

    [[nodiscard]] static QString chooseBook() { return QStringLiteral("どの自作本に入れますか"); }
    [[nodiscard]] static QString newBook() { return QStringLiteral("新しい自作本を作る"); }
    [[nodiscard]] static QString bookName() { return QStringLiteral("本の名前"); }
    [[nodiscard]] static QString create() { return QStringLiteral("作る"); }
    [[nodiscard]] static QString rename() { return QStringLiteral("名前を変える"); }
    [[nodiscard]] static QString confirmRename() { return QStringLiteral("変える"); }
    // Taking a book apart: the binding goes, photos and meanings stay.
    [[nodiscard]] static QString unbind() { return QStringLiteral("本をほどく"); }
    [[nodiscard]] static QString cancel() { return QStringLiteral("やめる"); }
    [[nodiscard]] static QString bookMenu() { return QStringLiteral("本のメニュー"); }
    // The line breaks are part of the text, so the message takes three lines before any wrapping
    // by the view.
    [[nodiscard]] static QString emptyMessage()
    {
        return QStringLiteral("まだ自作本を作っていません。\n記憶を開いて「…」から\n好きな写真を入れられます。");
    }
    [[nodiscard]] static QString showMonthShelf() { return QStringLiteral("月ごとの本棚を見る"); }

    // The title is joined in rather than filled in with arg(), so a title that itself contains
    // "%1" appears unchanged. An empty title leaves an empty pair of brackets.
    Q_INVOKABLE static QString unbindMessage(const QString& title)
    {
        return QStringLiteral("「") + title + QStringLiteral("」をほどきます。\n写真と綴りは、そのまま残ります。");
    }
    // The title comes first, as Japanese word order asks, so the fixed part is a suffix here and
    // in renameBook().
    Q_INVOKABLE static QString openBook(const QString& title) { return title + QStringLiteral("を開く"); }
    Q_INVOKABLE static QString renameBook(const QString& title) { return title + QStringLiteral("の名前を変える"); }
};

} // namespace velmora
