#pragma once

#include "core/models/relink_records.h"
#include "core/relink/relink_plan.h"

#include <QString>

namespace velmora {

// The texts of the folder relink flow.
[[nodiscard]] QString relinkPreviewMessage(const RelinkPlan& plan);
// Empty for a complete scan that read everything.
[[nodiscard]] QString relinkScanNoteMessage(const RelinkScanReport& report);
// passed: how many of relinked are photos passed for later ("また今度").
[[nodiscard]] QString relinkDoneAll(int relinked, int passed = 0);
[[nodiscard]] QString relinkDoneSomeTaken(int relinked, int taken, int passed = 0);
[[nodiscard]] QString relinkDoneNoneTaken(int taken);
[[nodiscard]] QString relinkDoneText(const RelinkApplyResult& result);

inline constexpr char16_t kRelinkTitle[] = u"写真の置き場所を直す";
inline constexpr char16_t kRelinkFailedMessage[] = u"繋ぎ直せませんでした。もう一度お試しください。";
inline constexpr char16_t kRelinkDriveOfflineMessage[]
    = u"いま写真を確認できません。外付けドライブやネットワークの接続を確かめてから、もう一度お試しください。";
inline constexpr char16_t kRelinkNothingLostMessage[] = u"見失っている写真はありません。";
inline constexpr char16_t kRelinkNoImagesMessage[]
    = u"そのフォルダには写真が見つかりませんでした。別のフォルダを選んでみてください。";

} // namespace velmora
