#pragma once

#include <QString>
#include <optional>

namespace velmora {

// Longest body, in UTF-16 code units after trimming.
inline constexpr qsizetype kMeaningBodyMaxLength = 5000;

// None when the trimmed text fits, else the message shown under the field.
[[nodiscard]] std::optional<QString> validateMeaningBody(const QString& text);
// A body with a line break is written as a diary.
[[nodiscard]] bool isDiaryBody(const QString& text);

struct NormalisedMeaningInput {
    QString body;
    QString mood;
};
// Both trimmed; EmptyMeaningInputError when both end up empty.
[[nodiscard]] NormalisedMeaningInput normaliseMeaningInput(const QString& body, const QString& mood);

} // namespace velmora
