/*
 * Supplies the fixed Japanese wording of the editor, its opening buttons, its discard question and
 * the developer page as constant QML properties. The getters are static and keep no state, so C++
 * code can call them without an instance. Since the properties have no change signal, a text must
 * not come to depend on anything that varies at run time.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// What the meaning editor and the buttons that open it say.
class AddMeaningTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString close READ close CONSTANT)
    Q_PROPERTY(QString save READ save CONSTANT)
    Q_PROPERTY(QString fieldName READ fieldName CONSTANT)
    // The placeholders of an empty field, shown in turn.
    Q_PROPERTY(QStringList hints READ hints CONSTANT)
    // Never shown: a line of each face, whose height sets the line pitch.
    Q_PROPERTY(QString lineProbe READ lineProbe CONSTANT)
    Q_PROPERTY(QString stickNote READ stickNote CONSTANT)
    Q_PROPERTY(QString continueWriting READ continueWriting CONSTANT)
    // Closing with words written.
    Q_PROPERTY(QString discardTitle READ discardTitle CONSTANT)
    Q_PROPERTY(QString discardBody READ discardBody CONSTANT)
    Q_PROPERTY(QString keepWriting READ keepWriting CONSTANT)
    // The developer page.
    Q_PROPERTY(QString devTitle READ devTitle CONSTANT)
    Q_PROPERTY(QString devNoPath READ devNoPath CONSTANT)
    Q_PROPERTY(QString devNewMemory READ devNewMemory CONSTANT)
    Q_PROPERTY(QString devDiarySample READ devDiarySample CONSTANT)
    Q_PROPERTY(QString devWrapSample READ devWrapSample CONSTANT)
    // One character more than a body may hold.
    Q_PROPERTY(QString devOverlongSample READ devOverlongSample CONSTANT)
public:
    using QObject::QObject;

    static QString close() { return QStringLiteral("閉じる"); }
    // The shortcut is only named in this label; no key is bound here, so the two must be kept in
    // step.
    static QString save() { return QStringLiteral("保存（Ctrl+Enter）"); }
    static QString fieldName() { return QStringLiteral("綴る言葉の入力欄"); }
    static QStringList hints()
    {
        // The order of this list is the order QML receives.
        return {QStringLiteral("ここすごく楽しかった"), QStringLiteral("一言でもいい"),
            QStringLiteral("またここに来たい"), QStringLiteral("この構図 お気に入り"),
            QStringLiteral("この後みんなで転んだ（笑）"), QStringLiteral("もうすこし引きで撮りたかった"),
            QStringLiteral("逆光がきれいだった"), QStringLiteral("今の気持ちでもいい")};
    }
    // Each of the three lines pairs a kana with a Latin letter, so both faces count in its height;
    // three equal lines measuring 90 together give a pitch of 30.
    static QString lineProbe() { return QStringLiteral("あa\nあa\nあa"); }
    static QString stickNote() { return QStringLiteral("＋ 記憶をペタッと貼る"); }
    static QString continueWriting() { return QStringLiteral("＋ 続きを綴る"); }
    static QString discardTitle() { return QStringLiteral("書きかけの言葉があります"); }
    static QString discardBody() { return QStringLiteral("このまま閉じると、綴った分は残りません。"); }
    static QString keepWriting() { return QStringLiteral("書き続ける"); }
    static QString devTitle() { return QStringLiteral("綴りの編集（開発用）"); }
    static QString devNoPath() { return QStringLiteral("path= で写真を指定してください"); }
    static QString devNewMemory() { return QStringLiteral("新しい記憶を綴る"); }
    static QString devDiarySample() { return QStringLiteral("朝の港。\n潮の匂いと、遠くの汽笛。\nまた来たい"); }
    // Holds no line break, unlike the diary sample with its three written lines, so it breaks only
    // where the field's width forces it.
    static QString devWrapSample()
    {
        return QStringLiteral("夕方の港で、潮の匂いと遠くの汽笛を聞きながら、ずっと海を眺めていた");
    }
    static QString devOverlongSample();
};

} // namespace velmora
