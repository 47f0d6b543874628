#pragma once

#include "core/account/http_exchange.h"

#include <QJsonValue>
#include <QString>

namespace velmora {

// The body as text, in the character set its content type names
// (UTF-8, Latin-1 or ASCII; UTF-8 when none is named).
[[nodiscard]] QString bodyText(const HttpResponse& response);

// Any JSON value, scalars included. Throws FormatError when the text is not JSON.
[[nodiscard]] QJsonValue parseJsonValue(const QString& text);

// "array", "string", "number", "bool" or "null".
[[nodiscard]] QString jsonTypeName(const QJsonValue& value);

// An answer that is not what the protocol promises.
class FormatError : public AppError {
public:
    using AppError::AppError;
};

} // namespace velmora
