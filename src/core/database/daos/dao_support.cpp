/*
 * Small helpers shared by the DAOs: fresh ids, the current time, month bounds and lists packed
 * into one SQL parameter.
 */
#include "core/database/daos/dao_support.h"

#include "core/utils/app_error.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

namespace velmora::dao {

QString newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

qint64 nowSeconds()
{
    return QDateTime::currentSecsSinceEpoch();
}

std::pair<qint64, qint64> localMonthRange(int year, int month)
{
    const QDate first(year, month, 1);
    if (month < 1 || month > 12 || !first.isValid())
        throw ArgumentError(QStringLiteral("month must be 1 to 12"));
    const QDateTime start = first.startOfDay();
    // Both ends come from the calendar, so month length and clock changes are accounted for:
    // December 2024 runs from 1 December 2024 to 1 January 2025.
    const QDateTime end = first.addMonths(1).startOfDay();
    return {start.toSecsSinceEpoch(), end.toSecsSinceEpoch()};
}

SqlValue jsonArray(const QStringList& texts)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
}

SqlValue jsonArray(const QList<qint64>& numbers)
{
    QStringList parts;
    parts.reserve(numbers.size());
    for (qint64 n : numbers)
        parts << QString::number(n);
    // Digits are joined as text, which keeps 64-bit ids exact: 3 and 15 give [3,15], an empty list
    // gives [].
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

} // namespace velmora::dao
