/*
 * Computes the texts, colours, line counts and paths that the year and month screens show or
 * follow. Nearly everything is a static function of its arguments; only opening the photo settings
 * needs the library, which create() takes from the engine's services.
 */
#include "features/quillo/presentation/period_select_rules.h"

#include "core/context/app_context.h"
#include "core/navigation/quillo_route_args.h"
#include "core/photo/photo_library_access_scope.h"
#include "core/platform/platform_registry.h"
#include "core/utils/fire_and_forget.h"

#include <QCoroTask>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

namespace {

struct MonthColours {
    QRgb top;
    QRgb bottom;
};

constexpr std::array<MonthColours, 12> kMonthColours{{
    {0xFFC07878, 0xFF8C4A4A},
    {0xFFC08878, 0xFF8C5A4A},
    {0xFF78A078, 0xFF4A7A4A},
    {0xFF78C0A0, 0xFF4A8C70},
    {0xFF78B0C0, 0xFF4A7A8C},
    {0xFF9078C0, 0xFF60488C},
    {0xFFC09878, 0xFF8C6A4A},
    {0xFFB08078, 0xFF7C504A},
    {0xFFB0A078, 0xFF7C704A},
    {0xFFB07878, 0xFF7C4A4A},
    {0xFF8878A0, 0xFF584870},
    {0xFF7898C0, 0xFF48688C},
}};

const MonthColours& coloursOf(int month)
{
    // The second modulo lifts negative remainders: month 0 gives -1, then 11, the December entry,
    // while month 13 gives 0, the January entry.
    const int index = ((month - 1) % 12 + 12) % 12;
    return kMonthColours[std::size_t(index)];
}

} // namespace

PeriodSelectRules* PeriodSelectRules::create(QQmlEngine* engine, QJSEngine*)
{
    auto* rules = new PeriodSelectRules;
    if (AppContext* services = AppContext::of(engine))
        rules->m_library = services->platform().photoLibrary();
    return rules;
}

void PeriodSelectRules::openPhotoSettings()
{
    if (!m_library)
        return;
    // The qualified name is needed, since the member function of the same name hides the free one.
    fireAndForget("photo settings", [library = m_library] { return velmora::openPhotoSettings(library); });
}

int PeriodSelectRules::spineLineCount(int total)
{
    if (total <= 0)
        return 0;
    // Full at 1000 photos. A total of 250 gives 0.5, so 8.5 lines, which lround takes up to 9;
    // 1000 and more give 14.
    const double fill = std::clamp(std::sqrt(double(total) / 1000.0), 0.0, 1.0);
    return int(std::lround(fill * 11.0 + 3.0));
}

QList<int> PeriodSelectRules::missingYears(const QList<int>& listedYears)
{
    if (listedYears.size() < 2)
        return {};
    // The list may come in any order: from 2024, 2021, 2020 the bounds are 2020 and 2024, and the
    // loop finds 2022 and 2023.
    const auto [lo, hi] = std::minmax_element(listedYears.begin(), listedYears.end());
    const QSet<int> listed(listedYears.begin(), listedYears.end());
    QList<int> missing;
    for (int year = *lo + 1; year < *hi; ++year) {
        if (!listed.contains(year))
            missing << year;
    }
    return missing;
}

QString PeriodSelectRules::missingYearsNote(const QList<int>& listedYears)
{
    const QList<int> missing = missingYears(listedYears);
    if (missing.isEmpty())
        return {};
    QStringList shown;
    // Up to nine missing years are all named; from ten on only the first four are, followed by the
    // "など" suffix. With 2010 and 2021 listed, ten are missing and 2011 to 2014 are shown.
    const qsizetype count = missing.size() < 10 ? missing.size() : 4;
    for (qsizetype i = 0; i < count; ++i)
        shown << QString::number(missing[i]);
    QString years = shown.join(QStringLiteral("・"));
    if (missing.size() >= 10)
        years += QStringLiteral(" など");
    return QStringLiteral("写真のない年（") + years + QStringLiteral("）は、棚に並びません");
}

QString PeriodSelectRules::remainingLabel(int remaining)
{
    // Negative counts read as finished too.
    if (remaining <= 0)
        return QStringLiteral("綴り終えました");
    return QString::number(remaining) + QStringLiteral("枚");
}

int PeriodSelectRules::yearFromRoute(const QString& yearText)
{
    return periodYearFromPath(yearText).value_or(0);
}

QString PeriodSelectRules::monthSessionPath(int year, int month)
{
    // Zero-padded to the "YYYY-MM" form, so year 2024 and month 3 give "2024-03". The same text is
    // both ends of the range, which makes it one month long.
    const QString text = QStringLiteral("%1-%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
    const auto range = QuilloPeriodRange::fromYearMonth(text, text);
    if (!range)
        return {};
    return QuilloRouteArgs{QuilloMode::Period, range, std::nullopt, std::nullopt}.toQuilloPath();
}

QColor PeriodSelectRules::monthTopColor(int month)
{
    return QColor::fromRgba(coloursOf(month).top);
}

QColor PeriodSelectRules::monthBottomColor(int month)
{
    return QColor::fromRgba(coloursOf(month).bottom);
}

} // namespace velmora
