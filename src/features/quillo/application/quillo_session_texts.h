#pragma once

namespace velmora::quillo_texts {

inline constexpr char kLoadFailed[] = "写真の読み込みに失敗しました。時間を置いて再試行してください。";
inline constexpr char kPassFailed[] = "また今度にできませんでした。もう一度お試しください。";
// A folder that is gone (moved, deleted, a drive unplugged) must not read as "all done".
inline constexpr char kFolderMissing[]
    = "フォルダが見つかりませんでした。移動したか、ドライブが外されたのかもしれません。";
inline constexpr char kSomeUnreadable[] = "一部のファイル・フォルダを読み込めませんでした";
inline constexpr char kMissingFilesNotice[]
    = "この月の写真が見つかりませんでした。フォルダの場所が変わったのかもしれません。";
inline constexpr char kReactionFeedback[] = "リアクションを付けた";
inline constexpr char kSavedFeedbackDefault[] = "パタンと綴じました";

} // namespace velmora::quillo_texts
