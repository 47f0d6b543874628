/*
 * Composes the title and body shown when the store cannot be opened. The refusal reason, or its
 * absence, selects one sentence on what happened and one on what to do; both are then joined with
 * fixed text and the path.
 */
#include "core/maintenance/store_problem.h"

namespace velmora {

StoreProblemText storeProblemText(
    std::optional<StoreRefusal::Reason> reason, const QString& path, const QString& detail, bool upgrading)
{
    QString what;
    QString todo;
    QString technical;
    // Only this branch uses `detail` and `upgrading`; for a refused file neither changes the text.
    if (!reason) {
        what = upgrading ? QStringLiteral("この日記のファイルを、いまのバージョンの形式に更新できませんでした。")
                         : QStringLiteral("日記のファイルを開けませんでした。");
        todo = QStringLiteral("保存場所の権限や空き容量を確かめてから、もう一度起動してください。");
        if (!detail.isEmpty())
            technical = QStringLiteral("\n詳しい内容: ") + detail;
    } else {
        // There is no default branch: a reason added to the enum needs its own case, or both
        // sentences stay empty.
        switch (*reason) {
        case StoreRefusal::Reason::Newer:
            what = QStringLiteral("この日記のファイルは、より新しいバージョンのVelmoraで書かれています。");
            todo = QStringLiteral("Velmoraを新しいバージョンに更新してから、もう一度開いてください。");
            break;
        case StoreRefusal::Reason::Damaged:
            what = QStringLiteral("日記のファイルの一部が傷んでいます。傷みが広がらないよう、書き込みはしていません。");
            todo = QStringLiteral(
                "ファイルを別の場所にコピーして残し、書き出したバックアップ（JSON）から戻してください。");
            break;
        case StoreRefusal::Reason::Foreign:
            what = QStringLiteral("日記のファイルの場所に、別のアプリのファイルがあります。");
            todo = QStringLiteral("そのファイルを別の場所へ移してから、もう一度起動してください。");
            break;
        case StoreRefusal::Reason::Unreadable:
            what = QStringLiteral("日記のファイルが壊れているか、日記のファイルではありません。");
            todo = QStringLiteral(
                "ファイルを別の場所にコピーして残し、書き出したバックアップ（JSON）から戻してください。");
            break;
        }
    }
    // `technical` brings its own leading line break, so an empty one leaves no blank line after
    // the path.
    return {QStringLiteral("日記のファイルを開けませんでした"),
        what + QStringLiteral("\nファイルには手を加えていません。\n\n") + todo + QStringLiteral("\n\n場所: ") + path
            + technical};
}

} // namespace velmora
