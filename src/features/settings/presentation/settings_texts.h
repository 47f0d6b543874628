/*
 * Holds the fixed Japanese wording of the settings screen and its dialogs, for QML through a
 * singleton and for C++ through static functions that need no object. Every property of the
 * singleton is CONSTANT and reads one of those functions, so there is no change signal and no
 * state to keep in step. The layout option list takes its labels from the same functions that C++
 * can call directly, which keeps a look's name identical in both places. A few helpers that take
 * an argument join a number or a version to its unit or prefix and are not exposed as properties.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// One look a book's page can open in, as the chooser lists it (QML's detailLayoutOption).
struct DetailLayoutOption {
    // Q_GADGET ends in a private section, which is why the struct says public again before its
    // fields; without that, aggregate initialisation in detailLayoutOptions() would not compile.
    Q_GADGET
    QML_VALUE_TYPE(detailLayoutOption)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)

public:
    // Names the look independently of its label, so the wording can change without changing the
    // key.
    QString key; // "letter" or "album"
    QString label;
    // Compares key and label together, so two options with the same key but different wording are
    // unequal.
    friend bool operator==(const DetailLayoutOption&, const DetailLayoutOption&) = default;
};

// The texts of the settings screen and its dialogs.
class SettingsTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString dataSection READ dataSection CONSTANT)
    Q_PROPERTY(QString photosLabel READ photosLabel CONSTANT)
    Q_PROPERTY(QString meaningsLabel READ meaningsLabel CONSTANT)
    Q_PROPERTY(QString passedLabel READ passedLabel CONSTANT)
    Q_PROPERTY(QString storageSection READ storageSection CONSTANT)
    Q_PROPERTY(QString storageNotice READ storageNotice CONSTANT)
    Q_PROPERTY(QString operationsSection READ operationsSection CONSTANT)
    Q_PROPERTY(QString detailLayout READ detailLayout CONSTANT)
    Q_PROPERTY(QList<velmora::DetailLayoutOption> detailLayoutOptions READ detailLayoutOptions CONSTANT)
    Q_PROPERTY(QString replayOnboarding READ replayOnboarding CONSTANT)
    Q_PROPERTY(QString clearImageCache READ clearImageCache CONSTANT)
    Q_PROPERTY(QString exportData READ exportData CONSTANT)
    Q_PROPERTY(QString relinkPhotos READ relinkPhotos CONSTANT)
    Q_PROPERTY(QString privacyPolicy READ privacyPolicy CONSTANT)
    Q_PROPERTY(QString cancel READ cancel CONSTANT)
    Q_PROPERTY(QString relinkSearching READ relinkSearching CONSTANT)
    Q_PROPERTY(QString relinkApply READ relinkApply CONSTANT)
    Q_PROPERTY(QString deleteAccount READ deleteAccount CONSTANT)
    Q_PROPERTY(QString deleteAccountNote READ deleteAccountNote CONSTANT)
    Q_PROPERTY(QString deleteAccountQuestion READ deleteAccountQuestion CONSTANT)
    Q_PROPERTY(QString deleteAccountCloud READ deleteAccountCloud CONSTANT)
    Q_PROPERTY(QString deleteAccountLocal READ deleteAccountLocal CONSTANT)
    Q_PROPERTY(QString deleteAction READ deleteAction CONSTANT)
public:
    using QObject::QObject;

    [[nodiscard]] static QString title() { return QStringLiteral("設定"); }
    [[nodiscard]] static QString dataSection() { return QStringLiteral("データ"); }
    [[nodiscard]] static QString photosLabel() { return QStringLiteral("写真"); }
    [[nodiscard]] static QString meaningsLabel() { return QStringLiteral("記憶"); }
    [[nodiscard]] static QString passedLabel() { return QStringLiteral("また今度"); }
    [[nodiscard]] static QString storageSection() { return QStringLiteral("データの保存先"); }
    [[nodiscard]] static QString storageNotice()
    {
        // The adjacent literals join into one string whose two \n make three lines. The last line
        // quotes the text of exportData() by hand, so a new wording there has to be repeated here.
        return QStringLiteral(
            "綴った言葉はこの端末に保存されます（アプリが外部サーバーへ送ることはありません）。\n"
            "端末のバックアップ設定によっては機種変更時に引き継がれることもありますが、確実ではありません。\n"
            "大切な言葉は「データをエクスポート」で控えを残せます（写真は含まれません）。");
    }
    [[nodiscard]] static QString operationsSection() { return QStringLiteral("操作"); }
    [[nodiscard]] static QString detailLayout() { return QStringLiteral("本の中の見た目"); }
    // Has no property of its own; QML receives this label and the next through
    // detailLayoutOptions.
    [[nodiscard]] static QString letterLayout() { return QStringLiteral("日記風"); }
    [[nodiscard]] static QString albumLayout() { return QStringLiteral("貼り紙風"); }
    [[nodiscard]] static QList<DetailLayoutOption> detailLayoutOptions()
    {
        // Builds a new list on each call, with "letter" first; "album" is paired with "貼り紙風".
        return {{QStringLiteral("letter"), letterLayout()}, {QStringLiteral("album"), albumLayout()}};
    }
    [[nodiscard]] static QString replayOnboarding() { return QStringLiteral("はじめの案内をもう一度見る"); }
    // Only the wording: the operation with the same name is on SettingsPageModel, and the same
    // goes for exportData().
    [[nodiscard]] static QString clearImageCache() { return QStringLiteral("画像キャッシュを削除"); }
    [[nodiscard]] static QString exportData() { return QStringLiteral("データをエクスポート"); }
    [[nodiscard]] static QString relinkPhotos() { return QStringLiteral("写真の置き場所を直す"); }
    [[nodiscard]] static QString privacyPolicy() { return QStringLiteral("プライバシーポリシー"); }
    [[nodiscard]] static QString cancel() { return QStringLiteral("やめる"); }
    [[nodiscard]] static QString relinkSearching() { return QStringLiteral("探しています…"); }
    [[nodiscard]] static QString relinkApply() { return QStringLiteral("この場所に繋ぐ"); }
    [[nodiscard]] static QString deleteAccount() { return QStringLiteral("アカウントを削除する"); }
    [[nodiscard]] static QString deleteAccountNote()
    {
        return QStringLiteral("クラウドの綴りが消えます。この端末の綴りは残ります。");
    }
    [[nodiscard]] static QString deleteAccountQuestion() { return QStringLiteral("アカウントを削除しますか？"); }
    [[nodiscard]] static QString deleteAccountCloud()
    {
        // Says more than deleteAccountNote(): the photos go too, and the user is logged out.
        return QStringLiteral("クラウドに上げた綴りと写真が消え、ログアウトします。");
    }
    [[nodiscard]] static QString deleteAccountLocal() { return QStringLiteral("この端末に綴った言葉は残ります。"); }
    [[nodiscard]] static QString deleteAction() { return QStringLiteral("削除する"); }

    // "12 枚", "3 件": a count beside its row.
    [[nodiscard]] static QString photoCount(int count) { return QString::number(count) + QStringLiteral(" 枚"); }
    // The number is written without digit grouping, so 1200 gives "1200 件" and 0 gives "0 件".
    [[nodiscard]] static QString itemCount(int count) { return QString::number(count) + QStringLiteral(" 件"); }
    // "1.0.0" gives "バージョン 1.0.0"; an empty version leaves the prefix with its trailing space.
    [[nodiscard]] static QString version(const QString& version) { return QStringLiteral("バージョン ") + version; }
};

} // namespace velmora
