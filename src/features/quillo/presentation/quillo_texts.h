/*
 * Supplies the Japanese wording of the writing-session screens to QML as a singleton. Fixed texts
 * are constant properties, each read through a static getter of the same name; texts that depend
 * on a year or month are invokable functions instead. The class holds no state, so C++ can call
 * the getters without an instance. Because the properties are CONSTANT and have no change signal,
 * a binding reads its text once: a getter must return the same words for the whole run. A new
 * fixed text needs both its property line and its getter.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// What the writing-session screens say: the mode cards, the year and month
// shelves, the photo stage and its dialogs. Texts with numbers are functions.
class QuilloTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Mode selection.
    Q_PROPERTY(QString modeSelectTitle READ modeSelectTitle CONSTANT)
    Q_PROPERTY(QString modeSelectLead READ modeSelectLead CONSTANT)
    Q_PROPERTY(QString resumeTitle READ resumeTitle CONSTANT)
    Q_PROPERTY(QString folderTitle READ folderTitle CONSTANT)
    Q_PROPERTY(QString folderSubtitle READ folderSubtitle CONSTANT)
    Q_PROPERTY(QString fileTitle READ fileTitle CONSTANT)
    Q_PROPERTY(QString fileSubtitle READ fileSubtitle CONSTANT)
    Q_PROPERTY(QString passedTitle READ passedTitle CONSTANT)
    Q_PROPERTY(QString passedSubtitle READ passedSubtitle CONSTANT)
    // A pick failed; the model logs why.
    Q_PROPERTY(QString pickFailed READ pickFailed CONSTANT)
    // The single-photo pick.
    Q_PROPERTY(QString picking READ picking CONSTANT)
    Q_PROPERTY(QString pickAgain READ pickAgain CONSTANT)
    // Year and month shelves.
    Q_PROPERTY(QString yearSelectTitle READ yearSelectTitle CONSTANT)
    Q_PROPERTY(QString yearQuestion READ yearQuestion CONSTANT)
    Q_PROPERTY(QString yearLead READ yearLead CONSTANT)
    Q_PROPERTY(QString spineNote READ spineNote CONSTANT)
    Q_PROPERTY(QString thisYear READ thisYear CONSTANT)
    Q_PROPERTY(QString noYears READ noYears CONSTANT)
    Q_PROPERTY(QString monthQuestion READ monthQuestion CONSTANT)
    Q_PROPERTY(QString monthLead READ monthLead CONSTANT)
    Q_PROPERTY(QString thisMonth READ thisMonth CONSTANT)
    Q_PROPERTY(QString bookmarkNote READ bookmarkNote CONSTANT)
    Q_PROPERTY(QString counting READ counting CONSTANT)
    Q_PROPERTY(QString permissionNeeded READ permissionNeeded CONSTANT)
    Q_PROPERTY(QString openSettings READ openSettings CONSTANT)
    Q_PROPERTY(QString reload READ reload CONSTANT)
    // The session.
    Q_PROPERTY(QString close READ close CONSTANT)
    Q_PROPERTY(QString closeTip READ closeTip CONSTANT)
    Q_PROPERTY(QString pass READ pass CONSTANT)
    Q_PROPERTY(QString next READ next CONSTANT)
    Q_PROPERTY(QString write READ write CONSTANT)
    Q_PROPERTY(QString written READ written CONSTANT)
    Q_PROPERTY(QString back READ back CONSTANT)
    Q_PROPERTY(QString nothingLeft READ nothingLeft CONSTANT)
    Q_PROPERTY(QString thinking READ thinking CONSTANT)
    Q_PROPERTY(QString findingMemories READ findingMemories CONSTANT)
    Q_PROPERTY(QString stop READ stop CONSTANT)
    // The subfolder question.
    Q_PROPERTY(QString subfolderTitle READ subfolderTitle CONSTANT)
    Q_PROPERTY(QString subfolderBody READ subfolderBody CONSTANT)
    Q_PROPERTY(QString includeSubfolders READ includeSubfolders CONSTANT)
    Q_PROPERTY(QString thisFolderOnly READ thisFolderOnly CONSTANT)
public:
    using QObject::QObject;

    // 綴る, to put into words, is the verb for writing about a photo. 綴り方, 綴れる and 綴り済み below come
    // from it, so a change of wording has to go through all of them.
    static QString modeSelectTitle() { return QStringLiteral("どうやって綴る？"); }
    static QString modeSelectLead() { return QStringLiteral("綴り方を選んでください"); }
    static QString resumeTitle() { return QStringLiteral("前回の続き"); }
    static QString folderTitle() { return QStringLiteral("フォルダを選択"); }
    static QString folderSubtitle() { return QStringLiteral("写真フォルダをスキャン"); }
    static QString fileTitle() { return QStringLiteral("ファイルを選択"); }
    // Tells the user that this way takes one photo at a time, in contrast to the folder card,
    // which scans a whole folder.
    static QString fileSubtitle() { return QStringLiteral("1枚ずつ選ぶ"); }
    // Built on the words of pass(), また今度, so that the user recognises here the photos put aside
    // with that button. Change the two together.
    static QString passedTitle() { return QStringLiteral("また今度にした写真"); }
    static QString passedSubtitle() { return QStringLiteral("保留した写真を見返す"); }
    // Gives no cause, only the advice to try again later, so one text serves whatever made the
    // pick fail.
    static QString pickFailed() { return QStringLiteral("エラーが発生しました。時間を置いて再度お試しください。"); }
    static QString picking() { return QStringLiteral("写真を選択しています..."); }
    static QString pickAgain() { return QStringLiteral("もう一度選ぶ"); }

    static QString yearSelectTitle() { return QStringLiteral("年を選ぶ"); }
    static QString yearQuestion() { return QStringLiteral("どの年から綴る？"); }
    // Promises that the shelf holds only years with photos on the device. A change to what the
    // shelf lists has to keep this true or change the text; monthLead() says the same of months.
    static QString yearLead() { return QStringLiteral("端末に写真がある年だけを、棚に並べています"); }
    // Explains the shelf's drawing to the user: the thicker a spine, the more photos. It is true
    // only while the spine's thickness follows the photo count.
    static QString spineNote() { return QStringLiteral("背の厚みは、写真の多さ"); }
    static QString thisYear() { return QStringLiteral("今年"); }
    // Speaks of photos that can be written about, not of photos in general, so it also fits a
    // device that has pictures but none to offer.
    static QString noYears() { return QStringLiteral("綴れる写真が見つかりませんでした"); }
    static QString monthQuestion() { return QStringLiteral("どの月から綴る？"); }
    static QString monthLead() { return QStringLiteral("端末に写真がある月だけを並べています"); }
    static QString thisMonth() { return QStringLiteral("今月"); }
    // Says that the user was looking here last time, so it belongs on the entry that was last open
    // and not on a current year or month.
    static QString bookmarkNote() { return QStringLiteral("前回ここを見てました"); }
    static QString counting() { return QStringLiteral("かぞえています…"); }
    // States what is missing; openSettings() words the action that goes with it.
    static QString permissionNeeded() { return QStringLiteral("写真へのアクセス許可が必要です"); }
    static QString openSettings() { return QStringLiteral("設定を開く"); }
    static QString reload() { return QStringLiteral("再読み込み"); }

    static QString close() { return QStringLiteral("閉じる"); }
    // Names the Esc key, so it holds only where Esc closes the session. close() is the same word
    // without the key.
    static QString closeTip() { return QStringLiteral("閉じる（Esc）"); }
    // Means "another time": the photo is put aside and not refused, which is also how
    // passedSubtitle() describes it.
    static QString pass() { return QStringLiteral("また今度"); }
    static QString next() { return QStringLiteral("次へ"); }
    static QString write() { return QStringLiteral("言葉を綴る"); }
    static QString written() { return QStringLiteral("綴り済み"); }
    static QString back() { return QStringLiteral("戻る"); }
    // Says that nothing can be written about right now, which leaves open that photos may turn up
    // later.
    static QString nothingLeft() { return QStringLiteral("いま綴れる記憶はありません。"); }
    static QString thinking() { return QStringLiteral("考え中…"); }
    static QString findingMemories()
    {
        // The line break is part of the text, so the item showing it needs room for two lines.
        return QStringLiteral("すてきな思い出を見つけています\nもう少しだけ 待っててね");
    }
    static QString stop() { return QStringLiteral("やめる"); }

    // Asks whether the folders inside are read too. includeSubfolders() and thisFolderOnly() are
    // its two answers and repeat its words, so that each button is clear without the body.
    static QString subfolderTitle() { return QStringLiteral("中のフォルダも読みますか？"); }
    static QString subfolderBody()
    {
        // Two sentences on two lines: the chosen folder contains other folders, and reading them
        // together may bring in many photos. The second is the reason the question is asked at
        // all.
        return QStringLiteral(
            "選んだフォルダの中に、別のフォルダが入っています。\nまとめて読むと枚数が多くなることがあります。");
    }
    static QString includeSubfolders() { return QStringLiteral("中のフォルダも読む"); }
    static QString thisFolderOnly() { return QStringLiteral("このフォルダだけ"); }

    // "2024年"; empty for 0 (no year).
    Q_INVOKABLE static QString yearLabel(int year);
    // "3月"; empty for 0 (no month).
    Q_INVOKABLE static QString monthLabel(int month);
    // A row's accessible name: "2024年 5枚", "3月 綴り終えました".
    Q_INVOKABLE static QString yearRowName(int year, const QString& remaining);
    // Takes the remaining part as finished text, since it may be a count or a phrase; it is joined
    // after one space and not checked.
    Q_INVOKABLE static QString monthRowName(int month, const QString& remaining);
    // The month screen's title: "2024年の月", or "月を選ぶ" without a valid year.
    Q_INVOKABLE static QString monthSelectTitle(int year);
};

} // namespace velmora
