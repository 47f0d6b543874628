#pragma once

#include "core/utils/app_error.h"

namespace velmora {

// A save of the meaning editor that failed for a reason the user is told.
class AddMeaningSaveError : public AppError {
public:
    using AppError::AppError;
};

// Neither words nor a mood.
class EmptyMeaningInputError : public AddMeaningSaveError {
public:
    EmptyMeaningInputError()
        : AddMeaningSaveError(QStringLiteral("気持ちか言葉を入れてください"))
    {
    }
};

// The photo has neither an asset identifier nor a local path.
class SourcePhotoUnavailableError : public AddMeaningSaveError {
public:
    SourcePhotoUnavailableError()
        : AddMeaningSaveError(QStringLiteral("元の写真を読み込めなかったため、保存できませんでした。"))
    {
    }
};

// Anything that went wrong inside the store write.
class MemoryPersistenceError : public AddMeaningSaveError {
public:
    MemoryPersistenceError()
        : AddMeaningSaveError(QStringLiteral("記憶の保存に失敗しました。もう一度お試しください。"))
    {
    }
};

// What an editor shows for any other failure.
[[nodiscard]] inline QString addMeaningGeneralErrorMessage()
{
    return QStringLiteral("エラーが発生しました。時間を置いて再度お試しください。");
}

} // namespace velmora
