#pragma once

#include "core/account/http_exchange.h"

#include <QJsonObject>
#include <QString>

namespace velmora {

// The body as text, in the character set its content type names
// (UTF-8, Latin-1 or ASCII; UTF-8 when none is named).
[[nodiscard]] QString bodyText(const HttpResponse& response);

// The text's JSON object, {} for an empty text. Throws FormatError when it
// is not JSON, or is JSON of another type (the message is notAnObject
// followed by the type's name: "array", "string", "number", "bool", "null").
[[nodiscard]] QJsonObject jsonObjectOf(const QString& text, const QString& notAnObject);

// An answer that is not what the protocol promises.
class FormatError : public AppError {
public:
    using AppError::AppError;
};

} // namespace velmora
