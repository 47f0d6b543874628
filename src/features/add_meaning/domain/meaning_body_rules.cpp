/*
 * Checks and trims what the user typed before it is saved.
 */
#include "features/add_meaning/domain/meaning_body_rules.h"

#include "features/add_meaning/domain/add_meaning_errors.h"

namespace velmora {

std::optional<QString> validateMeaningBody(const QString& text)
{
    // Exactly 5000 units pass and 5001 fail; an empty body passes too.
    if (text.trimmed().size() <= kMeaningBodyMaxLength)
        return std::nullopt;
    return QStringLiteral("5000文字以内で入力してください");
}

bool isDiaryBody(const QString& text)
{
    return text.contains(QLatin1Char('\n'));
}

NormalisedMeaningInput normaliseMeaningInput(const QString& body, const QString& mood)
{
    NormalisedMeaningInput input{body.trimmed(), mood.trimmed()};
    // One of the two is enough: a mood with a blank body goes through.
    if (input.body.isEmpty() && input.mood.isEmpty())
        throw EmptyMeaningInputError();
    return input;
}

} // namespace velmora
