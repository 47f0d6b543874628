/*
 * Builds the Japanese texts of the folder relink: the preview before applying, a note on the scan
 * and the result afterwards. relinkDoneText() picks one of the three done texts by what was
 * applied and skipped. Numbers go into each sentence before the sentences are joined.
 */
#include "core/relink/relink_messages.h"

#include "core/relink/relink_scan.h"

#include <algorithm>

namespace velmora {

namespace {

// No stray line break appears when either part is empty; two empty parts give an empty text.
QString joinLines(const QString& first, const QString& second)
{
    if (first.isEmpty())
        return second;
    if (second.isEmpty())
        return first;
    return first + QLatin1Char('\n') + second;
}

// Which share of a count are photos passed for later; empty for none.
QString passedShare(qsizetype passed)
{
    return passed > 0 ? QStringLiteral("うち%1枚は「また今度」にした写真です。").arg(passed) : QString();
}

} // namespace

QString relinkPreviewMessage(const RelinkPlan& plan)
{
    const auto matched = plan.matches.size();
    const auto unmatched = plan.unmatched.size();
    if (matched == 0)
        return QStringLiteral("見失っている%1枚は、このフォルダでは見つかりませんでした。").arg(unmatched);
    // The passed photos are a part of the matches, not an addition: 5 matches with 2 passed read
    // as 5枚, うち2枚.
    const auto passed = std::count_if(plan.matches.cbegin(), plan.matches.cend(),
        [](const RelinkMatch& match) { return match.kind == RelinkKind::passed; });
    QString head = QStringLiteral("%1枚をこの場所に繋ぎます。").arg(matched) + passedShare(passed);
    // prepareRelinkFromPhotos() clears the unmatched list when every photo row's file is missing,
    // so such a plan ends here.
    if (unmatched == 0)
        return head;
    return joinLines(head, QStringLiteral("%1枚は見つかりませんでした。").arg(unmatched));
}

QString relinkScanNoteMessage(const RelinkScanReport& report)
{
    return joinLines(report.complete ? QString() : QStringLiteral("写真が多いので、途中まで探しました。"),
        report.unreadable > 0 ? QStringLiteral("%1枚は読めませんでした。").arg(report.unreadable) : QString());
}

QString relinkDoneAll(int relinked, int passed)
{
    return QStringLiteral("%1枚を繋ぎ直しました。").arg(relinked) + passedShare(passed);
}

QString relinkDoneSomeTaken(int relinked, int taken, int passed)
{
    return relinkDoneAll(relinked, passed)
        + QStringLiteral("%1枚は別の綴りにもう繋がっているので、そのままにしました。").arg(taken);
}

QString relinkDoneNoneTaken(int taken)
{
    return QStringLiteral("繋ぎ直せる写真はありませんでした。%1枚は別の綴りにもう繋がっています。").arg(taken);
}

QString relinkDoneText(const RelinkApplyResult& result)
{
    const int taken = int(result.skipped.size());
    if (taken == 0)
        return relinkDoneAll(result.applied, result.appliedPassed);
    // Applied 3 and skipped 1 gives the mixed text; applied 0 and skipped 1 says that none could
    // be relinked.
    return result.applied > 0 ? relinkDoneSomeTaken(result.applied, taken, result.appliedPassed)
                              : relinkDoneNoneTaken(taken);
}

} // namespace velmora
