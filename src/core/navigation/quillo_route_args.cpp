/*
 * Converts the arguments of a writing session to a route query and back. toQueryString writes the
 * mode with its months or its year and month; fromQuery checks what it reads and answers default
 * arguments when something is missing or invalid. A period travels as two "yyyy-MM" labels, which
 * fromYearMonth widens to whole months, so days and times do not survive the round trip.
 */
#include "core/navigation/quillo_route_args.h"

#include <QRegularExpression>

namespace velmora {

namespace {
QString yearMonthLabel(const QDateTime& dt)
{
    const QDate d = dt.date();
    // The zero padding is required by parseYearMonth: March 2024 must read "2024-03", as "2024-3"
    // would be refused.
    return QStringLiteral("%1-%2").arg(d.year(), 4, 10, QLatin1Char('0')).arg(d.month(), 2, 10, QLatin1Char('0'));
}

std::optional<std::pair<int, int>> parseYearMonth(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int year = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    // The pattern alone would let "0000-05" and "2024-13" through.
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        return std::nullopt;
    return std::make_pair(year, month);
}

bool inYearMonthRange(std::optional<int> year, std::optional<int> month)
{
    return year && month && *year >= 1 && *year <= 9999 && *month >= 1 && *month <= 12;
}
} // namespace

std::optional<int> parsePlainInt(const QString& text)
{
    // Nine digits at most always fit an int, so toInt() cannot overflow.
    static const QRegularExpression digits(QStringLiteral("^-?\\d{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

std::optional<QuilloPeriodRange> QuilloPeriodRange::fromYearMonth(const QString& fromText, const QString& toText)
{
    auto a = parseYearMonth(fromText);
    auto b = parseYearMonth(toText);
    if (!a || !b)
        return std::nullopt;
    // Pairs compare by year, then month, so reversed ends are accepted: 2024-05 to 2023-11 becomes
    // 2023-11 to 2024-05.
    if (*a > *b)
        std::swap(a, b);
    const QDate first(a->first, a->second, 1);
    const QDate lastMonth(b->first, b->second, 1);
    // The day count comes from the calendar, so a range ending in 2024-02 runs to the 29th.
    const QDate last(b->first, b->second, lastMonth.daysInMonth());
    // Both ends belong to the range, which closes at the last millisecond of the last day.
    return QuilloPeriodRange{
        QDateTime(first, QTime(0, 0), Qt::LocalTime), QDateTime(last, QTime(23, 59, 59, 999), Qt::LocalTime)};
}

QString QuilloPeriodRange::fromYearMonthLabel() const
{
    return yearMonthLabel(from);
}
QString QuilloPeriodRange::toYearMonthLabel() const
{
    return yearMonthLabel(to);
}

QString QuilloRouteArgs::toQuilloPath() const
{
    return QStringLiteral("/quillo/auto") + toQueryString();
}

QString QuilloRouteArgs::toQueryString() const
{
    if (mode == QuilloMode::Passed && year && month)
        return QStringLiteral("?mode=passed&year=%1&month=%2").arg(*year).arg(*month);
    // Without a range, Period arguments are written as auto, and so are Passed ones that lack a
    // year or month.
    if (mode == QuilloMode::Auto || !range)
        return QStringLiteral("?mode=auto");
    return QStringLiteral("?mode=period&from=%1&to=%2").arg(range->fromYearMonthLabel(), range->toYearMonthLabel());
}

QuilloRouteArgs QuilloRouteArgs::fromQuery(const QMap<QString, QString>& parameters)
{
    // An absent mode reads as an empty string, matches neither branch and ends in the default
    // arguments.
    const QString mode = parameters.value(QStringLiteral("mode"));
    if (mode == QLatin1String("period") && parameters.contains(QStringLiteral("from"))
        && parameters.contains(QStringLiteral("to"))) {
        if (auto range = QuilloPeriodRange::fromYearMonth(
                parameters.value(QStringLiteral("from")), parameters.value(QStringLiteral("to"))))
            return {QuilloMode::Period, range, std::nullopt, std::nullopt};
    }
    if (mode == QLatin1String("passed")) {
        const auto year = parsePlainInt(parameters.value(QStringLiteral("year")));
        const auto month = parsePlainInt(parameters.value(QStringLiteral("month")));
        // parsePlainInt lets any short number through, so "month=13" is refused only here.
        if (inYearMonthRange(year, month))
            return {QuilloMode::Passed, std::nullopt, year, month};
    }
    return {};
}

// Absent parts hash as null dates or -1, so equal arguments give equal hashes, as QHash and QSet
// require.
size_t qHash(const QuilloRouteArgs& args, size_t seed)
{
    return qHashMulti(seed, static_cast<int>(args.mode), args.range ? args.range->from : QDateTime(),
        args.range ? args.range->to : QDateTime(), args.year.value_or(-1), args.month.value_or(-1));
}

std::optional<int> periodYearFromPath(const QString& yearText)
{
    const auto year = parsePlainInt(yearText);
    // The parser accepts signs and up to nine digits, so "-5", "0" and "10000" are turned away
    // here.
    if (!year || *year < 1 || *year > 9999)
        return std::nullopt;
    return year;
}

} // namespace velmora
