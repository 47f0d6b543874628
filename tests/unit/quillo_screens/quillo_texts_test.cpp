/*
 * Checks that period labels, row names and titles are built from plain numbers, with 0 standing
 * for a missing period.
 */
#include "features/quillo/presentation/period_select_rules.h"
#include "features/quillo/presentation/quillo_texts.h"

#include <gtest/gtest.h>

using velmora::PeriodSelectRules;
using velmora::QuilloTexts;

// The texts a year or month row is found by; a missing period gives no label.
TEST(QuilloTexts, PeriodLabelsFromNumbers)
{
    EXPECT_EQ(QuilloTexts::yearLabel(2024), QStringLiteral("2024年"));
    EXPECT_EQ(QuilloTexts::yearLabel(0), QString());
    EXPECT_EQ(QuilloTexts::monthLabel(3), QStringLiteral("3月"));
    EXPECT_EQ(QuilloTexts::monthLabel(0), QString());
    // The row name joins the period label and the remaining label with a space, so a change to
    // either text changes the name too.
    EXPECT_EQ(QuilloTexts::yearRowName(2021, PeriodSelectRules::remainingLabel(5)), QStringLiteral("2021年 5枚"));
    EXPECT_EQ(
        QuilloTexts::monthRowName(12, PeriodSelectRules::remainingLabel(0)), QStringLiteral("12月 綴り終えました"));
    EXPECT_EQ(QuilloTexts::monthSelectTitle(2024), QStringLiteral("2024年の月"));
    // Unlike the labels, a title without a year falls back to a general text.
    EXPECT_EQ(QuilloTexts::monthSelectTitle(0), QStringLiteral("月を選ぶ"));
}
