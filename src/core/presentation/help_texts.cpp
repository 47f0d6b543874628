/*
 * Holds the Japanese help texts of the screens and turns them into the sheets QML shows. Each
 * content function builds a title, an introduction and cards, some of which point at a control
 * through an enum value. toSheet() then replaces those values by their names and joins the line
 * tails. A name that comes back from QML is turned into the enum again by helpTargetFromName(),
 * using the same table.
 */
#include "core/presentation/help_texts.h"

#include "core/presentation/line_tails.h"

#include <array>

namespace velmora {

namespace {

// Indexed by the value of HelpHighlightTarget, so the order must match the enum exactly:
// quilloMoodRow has value 3 and its name stands at index 3. A new target goes into the same place
// in both lists, and the size 17 grows with it.
constexpr std::array<const char*, 17> kTargetNames = {
    "homeQuilloButton",
    "homeBookshelfButton",
    "homePreviewPanel",
    "quilloMoodRow",
    "quilloDesktopWriteButton",
    "quilloDesktopPassButton",
    "quilloDesktopNextButton",
    "periodSelectBookmark",
    "memoryListMonthlyTab",
    "memoryListMoodTab",
    "memoryListCustomTab",
    "customBookTitleTag",
    "memoryDetailNavBar",
    "memoryDetailRotateButton",
    "memoryDetailMoreButton",
    "memoryDetailStickyNote",
    "memoryDetailContinueButton",
};

using T = HelpHighlightTarget;

// Without a target the card is text only. The literals hold Japanese, so they are decoded as
// UTF-8.
FeatureHelpSection section(const char* title, const char* body, std::optional<T> target = std::nullopt)
{
    return {QString::fromUtf8(title), QString::fromUtf8(body), target};
}

// The texts from here to kStickyBody are shared by memoryDetail() and memoryDetailDesktop(); an
// edit changes both helps, so the wording must suit both layouts.
const char kDetailTitle[] = "綴った写真";
const char kDetailIntro[] = "綴った言葉と写真を見返す画面です。\n撮影日順になってます";
const char kCoverBody[] = "その月の本の表紙になります。\nあとから別の写真に変えられます。";
const char kCustomBody[] = "「…」から、この写真を\n自作本に入れられます。\n本棚の「自作本の本棚」に並びます。\n"
                           "棚では、本の下の札を押すと名前を変えられます。\n背表紙や札の右クリックで本をほどけます。";
const char kLookBody[] = "「…」の「貼り紙風にする」で、\nこの写真だけ貼り紙風になります。\n戻すのも同じ所です。\n"
                         "最初の見た目は、設定の\n「本の中の見た目」で選べます。";
const char kStickyBody[] = "貼り紙風のとき、付箋を右クリックすると\n色を選べます。";

} // namespace

QString helpTargetName(HelpHighlightTarget target)
{
    // Latin-1 is enough because the names are plain ASCII. at() throws std::out_of_range for a
    // value past the table instead of reading beyond it.
    return QString::fromLatin1(kTargetNames.at(static_cast<size_t>(target)));
}

std::optional<HelpHighlightTarget> helpTargetFromName(const QString& name)
{
    for (size_t i = 0; i < kTargetNames.size(); ++i) {
        // The match is exact and case-sensitive. An unknown or empty name runs through the table
        // and gives nullopt.
        if (name == QLatin1String(kTargetNames[i]))
            return static_cast<HelpHighlightTarget>(i);
    }
    return std::nullopt;
}

HelpSheetContent FeatureHelpContent::toSheet() const
{
    HelpSheetContent sheet{keepLineTailsTogether(title), keepLineTailsTogether(introduction), {}};
    // What the sheet shows: no paragraph ends with one character on a line of its own.
    for (const auto& s : sections) {
        // Cards keep their order. A card without a target gets an empty name, which
        // FeatureHelpFlow::sheetClosed() takes as the end of the flow.
        sheet.sections.append({keepLineTailsTogether(s.title), keepLineTailsTogether(s.body),
            s.target ? helpTargetName(*s.target) : QString()});
    }
    return sheet;
}

FeatureHelpSection HelpTexts::storageNoticeHelpSection()
{
    // Shared as the last card of quilloDesktop() and both detail helps. It points at no control,
    // since it explains where the words are stored.
    return section("綴った言葉の保存先",
        "綴った言葉はこのパソコンに保存されます。\n買い替えや初期化のときは、そのままでは戻りません。\n"
        "大切な言葉は設定の「データをエクスポート」で控えを残せます。");
}

FeatureHelpContent HelpTexts::home()
{
    return {QStringLiteral("ホーム画面の見方"),
        QStringLiteral("ここは「本棚を見る」と「綴る」を選ぶ入口です。\n迷ったら右の「綴る」から始めてみてください。"),
        {section(
             "綴る", "写真を1枚ずつ見て、言葉を添えれます\nスタンプを押すだけでも大丈夫です。", T::homeQuilloButton),
            section("本棚を見る", "綴った写真を見返します。\n月ごとの本になってます。", T::homeBookshelfButton),
            section("プレビュー",
                "最近綴った記憶があるときだけ表示されます。\n前回の続きや、直近の思い出をすぐ見返せます。",
                T::homePreviewPanel)}};
}

FeatureHelpContent HelpTexts::quilloDesktop()
{
    // The keys in the card titles are plain text, so a changed shortcut has to be changed here by
    // hand. The card for previous and next photo covers both directions but points at the next
    // button alone.
    return {QStringLiteral("綴る画面の使い方"),
        QStringLiteral("写真を1枚ずつ見ながら、\nその時の気持ちを思い出してみてください。\n全部を今すぐ書かなくても進め"
                       "られます。"),
        {section("気持ちボタン（リアクション）", "写真を見た時の気持ちを1タップで残せます。\n言葉なしでもOK。",
             T::quilloMoodRow),
            section("「言葉を綴る」ボタン【Enter】",
                "この写真に言葉を綴れます。\n一言でも、長文でも大丈夫です。\n書き終えると次の写真へ進みます。",
                T::quilloDesktopWriteButton),
            section("「また今度」ボタン【Space】",
                "今は書かずに先送りします。\n「綴る」の中の\n「また今度にした写真」から見返せます。",
                T::quilloDesktopPassButton),
            section("前の写真へ【←】 / 次の写真へ【→】", "決めた写真を見返せます。\n戻った分だけ進めれます。",
                T::quilloDesktopNextButton),
            storageNoticeHelpSection()}};
}

FeatureHelpContent HelpTexts::yearSelect()
{
    // The single card explains the number beside a year, the photos not yet seen in this app, and
    // has no target.
    return {QStringLiteral("年を選ぶ"),
        QStringLiteral("端末に写真がある年だけが並びます。\nまずは年を選んでください。"),
        {section("数字の意味", "年の右に出る「◯枚」は、\nこのアプリ内でまだ見ていない写真の数です。")}};
}

FeatureHelpContent HelpTexts::monthSelect()
{
    // The number card repeats the one of yearSelect() with "month" for "year"; keep the two in
    // step.
    return {QStringLiteral("月を選んで綴る"),
        QStringLiteral("今度は写真がある月が並びます。\n振り返りたい月を選んでください。"),
        {section("数字の意味", "月の右に出る「◯枚」は、\nこのアプリ内でまだ見ていない写真の数です。"),
            section("しおりマーク", "最近見ていた月にしおりが付きます。", T::periodSelectBookmark)}};
}

FeatureHelpContent HelpTexts::memoryList()
{
    // Custom books have two cards with different targets: the tab for finding the shelf, the title
    // tag for renaming or taking a book apart.
    return {QStringLiteral("本棚の見方"), QStringLiteral("綴った写真を見返す画面です。\n上のタブで読み方を選べます。"),
        {section("月ごとの本棚", "撮った月ごとに1冊になってます。\n背表紙を押すと開きます。", T::memoryListMonthlyTab),
            section("気持ちで読む", "年月をこえて、\n同じ気持ちを一冊で読めます。", T::memoryListMoodTab),
            section("自作本の本棚",
                "自分で選んだ写真だけの本が並びます。\n綴った写真の「…」から\n自作本に入れられます。",
                T::memoryListCustomTab),
            section("自作本の名前を変える・ほどく",
                "本の下の札を押すと名前を変えられます。\n背表紙や札の右クリックで本をほどけます。",
                T::customBookTitleTag)}};
}

FeatureHelpContent HelpTexts::memoryDetail()
{
    // Three cards in a row share memoryDetailMoreButton: a target may appear on several cards, so
    // it does not identify a card.
    return {QString::fromUtf8(kDetailTitle), QString::fromUtf8(kDetailIntro),
        {section("ページを送る",
             "左右にスワイプすると、\n前後の写真へ移ります。\n下の「← 前へ」「次へ →」ボタン\nでも同じことができます。",
             T::memoryDetailNavBar),
            section("写真の向きを直す", "右上の回転ボタンで\n90度ずつ回ります。", T::memoryDetailRotateButton),
            section("この本の表紙にする", kCoverBody, T::memoryDetailMoreButton),
            section("自作本に入れる", kCustomBody, T::memoryDetailMoreButton),
            section("見た目を変える", kLookBody, T::memoryDetailMoreButton),
            section("付箋の色を選ぶ", kStickyBody, T::memoryDetailStickyNote), storageNoticeHelpSection()}};
}

FeatureHelpContent HelpTexts::memoryDetailDesktop()
{
    // Differs from memoryDetail() in the paging and rotation cards, which name keys and other
    // places on screen, and adds the card for continuing to write: eight cards instead of seven.
    return {QString::fromUtf8(kDetailTitle), QString::fromUtf8(kDetailIntro),
        {section("ページを送る【←】【→】", "クリックしたまま左右にドラッグで、\n前後の写真へ移ります。",
             T::memoryDetailNavBar),
            section("写真の向きを直す【R】", "下のバーの回転ボタンで\n90度ずつ回ります。", T::memoryDetailRotateButton),
            section("この本の表紙にする", kCoverBody, T::memoryDetailMoreButton),
            section("自作本に入れる", kCustomBody, T::memoryDetailMoreButton),
            section("見た目を変える", kLookBody, T::memoryDetailMoreButton),
            section("付箋の色を選ぶ", kStickyBody, T::memoryDetailStickyNote),
            section("続きを綴る【Enter】", "「＋続きを綴る」\n「記憶をペタッと貼る」\nから言葉や気持ちを足せます。",
                T::memoryDetailContinueButton),
            storageNoticeHelpSection()}};
}

} // namespace velmora
