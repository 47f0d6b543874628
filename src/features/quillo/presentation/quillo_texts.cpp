/*
 * Builds the numbered labels, with 0 or a negative number counting as no year or month.
 */
#include "features/quillo/presentation/quillo_texts.h"

namespace velmora {

QString QuilloTexts::yearLabel(int year)
{
    // QString::number adds no digit grouping, so 2024 gives "2024年", without a comma.
    return year > 0 ? QString::number(year) + QStringLiteral("年") : QString();
}

QString QuilloTexts::monthLabel(int month)
{
    return month > 0 ? QString::number(month) + QStringLiteral("月") : QString();
}

QString QuilloTexts::yearRowName(int year, const QString& remaining)
{
    return yearLabel(year) + QLatin1Char(' ') + remaining;
}

QString QuilloTexts::monthRowName(int month, const QString& remaining)
{
    return monthLabel(month) + QLatin1Char(' ') + remaining;
}

QString QuilloTexts::monthSelectTitle(int year)
{
    // Reuses yearLabel, so the title and the rows write a year alike.
    return year > 0 ? yearLabel(year) + QStringLiteral("の月") : QStringLiteral("月を選ぶ");
}

} // namespace velmora
