#pragma once

#include "core/database/sql_connection.h"

#include <QList>
#include <QStringList>
#include <utility>

namespace velmora::dao {

// A random version 4 UUID, lower case, without braces.
[[nodiscard]] QString newUuid();
// Now, in whole epoch seconds.
[[nodiscard]] qint64 nowSeconds();
// [start, end) of a month in local time, as epoch seconds; December rolls into
// January of the next year. ArgumentError for a month outside 1…12.
[[nodiscard]] std::pair<qint64, qint64> localMonthRange(int year, int month);
// A list as one JSON array parameter, read in SQL with json_each(?), so a list
// of any length stays one parameterised statement.
[[nodiscard]] SqlValue jsonArray(const QStringList& texts);
[[nodiscard]] SqlValue jsonArray(const QList<qint64>& numbers);

} // namespace velmora::dao
