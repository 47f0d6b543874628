/*
 * Checks the pure rules behind the year and month shelves: spine lines, the note on missing years,
 * labels, routes and colours. The functions are static and keep no state, so tables of input and
 * expected output suffice. One test feeds them the values of a PeriodListModel, the way the two
 * work together.
 */
#include "features/quillo/presentation/period_list_model.h"
#include "features/quillo/presentation/period_select_rules.h"

#include <gtest/gtest.h>

using velmora::PeriodListModel;
using velmora::PeriodSelectRules;

TEST(PeriodSelectRules, SpineLinesGrowWithTheTotalFromThreeToFourteen)
{
    // Zero and negative totals draw no lines, a single photo already gets three, and from 999 on
    // the number stays at 14.
    const struct {
        int total;
        int lines;
    } cases[] = {{0, 0}, {-5, 0}, {1, 3}, {10, 4}, {250, 9}, {999, 14}, {1000, 14}, {250000, 14}};
    for (const auto& c : cases)
        EXPECT_EQ(PeriodSelectRules::spineLineCount(c.total), c.lines) << "total " << c.total;
}

TEST(PeriodSelectRules, MissingYearsNote)
{
    const QString twelveMissing = QStringLiteral("写真のない年（2001・2002・2003・2004 など）は、棚に並びません");
    const struct {
        // Years come newest first, but the note lists the gaps in rising order, and just those
        // between the oldest and newest year given. The switch to the short form lies between nine
        // and ten missing: 2000 and 2010 leave nine, all listed, while 2000 and 2011 leave ten, so
        // four are named.
        QList<int> years;
        QString note;
    } cases[] = {
        {{2024, 2021, 2019}, QStringLiteral("写真のない年（2020・2022・2023）は、棚に並びません")},
        {{2013, 2000}, twelveMissing},
        // Nine missing still lists every year.
        {{2010, 2000},
            QStringLiteral("写真のない年（2001・2002・2003・2004・2005・2006・2007・2008・2009）は、棚に並びません")},
        {{2011, 2000}, QStringLiteral("写真のない年（2001・2002・2003・2004 など）は、棚に並びません")},
        {{2024, 2023, 2022}, QString()},
        {{2024}, QString()},
        {{}, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PeriodSelectRules::missingYearsNote(c.years), c.note) << c.years.size() << " years listed";
}

TEST(PeriodSelectRules, NoteFromProviderPeriods)
{
    PeriodListModel periods;
    // 2022 has nothing remaining but is still on the shelf, so just 2023 counts as missing.
    periods.assign({{2024, 3, 3}, {2022, 1, 0}});
    EXPECT_EQ(PeriodSelectRules::missingYearsNote(periods.values()),
        QStringLiteral("写真のない年（2023）は、棚に並びません"));
}

TEST(PeriodSelectRules, RemainingLabelAndMonthSessionPath)
{
    EXPECT_EQ(PeriodSelectRules::remainingLabel(0), QStringLiteral("綴り終えました"));
    EXPECT_EQ(PeriodSelectRules::remainingLabel(12), QStringLiteral("12枚"));
    EXPECT_EQ(PeriodSelectRules::monthSessionPath(2024, 3),
        QStringLiteral("/quillo/auto?mode=period&from=2024-03&to=2024-03"));
    // Bad input gives an empty path or year 0, not a nearby valid value.
    EXPECT_EQ(PeriodSelectRules::monthSessionPath(2024, 13), QString());
    EXPECT_EQ(PeriodSelectRules::yearFromRoute(QStringLiteral("2021")), 2021);
    EXPECT_EQ(PeriodSelectRules::yearFromRoute(QStringLiteral("20x1")), 0);
}

TEST(PeriodSelectRules, MonthColoursWrapAroundTwelve)
{
    EXPECT_EQ(PeriodSelectRules::monthTopColor(1), QColor::fromRgba(0xFFC07878));
    EXPECT_EQ(PeriodSelectRules::monthBottomColor(12), QColor::fromRgba(0xFF48688C));
    // Months out of range wrap both ways: 13 takes the colours of 1, and 0 those of 12.
    EXPECT_EQ(PeriodSelectRules::monthTopColor(13), PeriodSelectRules::monthTopColor(1));
    EXPECT_EQ(PeriodSelectRules::monthBottomColor(0), PeriodSelectRules::monthBottomColor(12));
}
