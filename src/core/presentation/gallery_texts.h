/*
 * Supplies the gallery's Japanese captions and sample texts to QML as constant properties of a
 * singleton. Each property reads a static getter that returns a fixed literal, so there is no
 * state and no order of calls to keep.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The developer gallery's captions and sample texts.
class GalleryTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString buttons READ buttons CONSTANT)
    Q_PROPERTY(QString cancelSample READ cancelSample CONSTANT)
    Q_PROPERTY(QString disabledSample READ disabledSample CONSTANT)
    Q_PROPERTY(QString helpAndKeys READ helpAndKeys CONSTANT)
    Q_PROPERTY(QString notifications READ notifications CONSTANT)
    Q_PROPERTY(QString savedSample READ savedSample CONSTANT)
    Q_PROPERTY(QString saveFailedSample READ saveFailedSample CONSTANT)
    Q_PROPERTY(QString helpCards READ helpCards CONSTANT)
    Q_PROPERTY(QString loadError READ loadError CONSTANT)
    Q_PROPERTY(QString savedCard READ savedCard CONSTANT)
    Q_PROPERTY(QString savedCardSample READ savedCardSample CONSTANT)
    Q_PROPERTY(QString moodChips READ moodChips CONSTANT)
    Q_PROPERTY(QString crayonStamps READ crayonStamps CONSTANT)
    Q_PROPERTY(QString landedStamp READ landedStamp CONSTANT)
    Q_PROPERTY(QString missingPhoto READ missingPhoto CONSTANT)
    Q_PROPERTY(QString photoFrames READ photoFrames CONSTANT)
    Q_PROPERTY(QString bookSurfaces READ bookSurfaces CONSTANT)
    Q_PROPERTY(QString shelfHeadings READ shelfHeadings CONSTANT)
    Q_PROPERTY(QString moodShelfSample READ moodShelfSample CONSTANT)
    Q_PROPERTY(QString pressSample READ pressSample CONSTANT)
public:
    using QObject::QObject;

    // A new text needs both a getter here and a Q_PROPERTY naming it in READ. The properties are
    // CONSTANT and have no change signal, so a getter must return the same text for the whole run.
    [[nodiscard]] static QString title() { return QStringLiteral("ギャラリー"); }
    [[nodiscard]] static QString buttons() { return QStringLiteral("ボタン"); }
    [[nodiscard]] static QString cancelSample() { return QStringLiteral("キャンセル"); }
    [[nodiscard]] static QString disabledSample() { return QStringLiteral("無効"); }
    [[nodiscard]] static QString helpAndKeys() { return QStringLiteral("ヘルプ・キー"); }
    [[nodiscard]] static QString notifications() { return QStringLiteral("通知"); }
    // Success half of a pair with saveFailedSample: "saved" here, "saving failed" there.
    [[nodiscard]] static QString savedSample() { return QStringLiteral("保存しました"); }
    [[nodiscard]] static QString saveFailedSample() { return QStringLiteral("保存に失敗しました"); }
    [[nodiscard]] static QString helpCards() { return QStringLiteral("ヘルプカード"); }
    [[nodiscard]] static QString loadError() { return QStringLiteral("読み込みエラー"); }
    [[nodiscard]] static QString savedCard() { return QStringLiteral("保存カード"); }
    // Says "bound the third memory". The 3 is part of the literal and is not counted from stored
    // data.
    [[nodiscard]] static QString savedCardSample() { return QStringLiteral("3つ目の記憶を綴じた"); }
    [[nodiscard]] static QString moodChips() { return QStringLiteral("気持ちチップ"); }
    [[nodiscard]] static QString crayonStamps() { return QStringLiteral("クレヨンスタンプ"); }
    [[nodiscard]] static QString landedStamp() { return QStringLiteral("着地したスタンプ"); }
    // A caption for a state, "when the photo cannot be shown", not an error message.
    [[nodiscard]] static QString missingPhoto() { return QStringLiteral("写真が出せないとき"); }
    [[nodiscard]] static QString photoFrames() { return QStringLiteral("写真枠"); }
    [[nodiscard]] static QString bookSurfaces() { return QStringLiteral("本の素材"); }
    // One caption for two things, shelf headings and years, joined by the middle dot.
    [[nodiscard]] static QString shelfHeadings() { return QStringLiteral("棚の見出し・年"); }
    // Same words as the title of the mood card in HelpTexts::memoryList, but a separate literal:
    // changing one leaves the other as it was.
    [[nodiscard]] static QString moodShelfSample() { return QStringLiteral("気持ちで読む"); }
    [[nodiscard]] static QString pressSample() { return QStringLiteral("押してみる"); }
};

} // namespace velmora
