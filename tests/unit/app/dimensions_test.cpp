#include "core/presentation/app_dimensions.h"
#include "core/presentation/breakpoints.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace velmora;

TEST(Dimensions, EightHundredIsDesktopSevenNinetyNineIsCompact)
{
    EXPECT_TRUE(Breakpoints::isDesktopScreen(800));
    EXPECT_FALSE(Breakpoints::isDesktopScreen(799));
    EXPECT_FALSE(Breakpoints::isDesktopScreen(799.5));

    AppDimensions dims;
    dims.setWindowWidth(800);
    EXPECT_TRUE(dims.desktop());
    EXPECT_EQ(dims.headlineSize(), 36);
    EXPECT_EQ(dims.pagePaddingLeft(), 40);
    dims.setWindowWidth(799);
    EXPECT_FALSE(dims.desktop());
    EXPECT_EQ(dims.headlineSize(), 28);
    EXPECT_EQ(dims.pagePaddingTop(), 28);
    EXPECT_EQ(dims.appBarLeadingWidth(), 56);
}

TEST(Dimensions, ChangeIsAnnouncedOnlyWhenTheSetChanges)
{
    AppDimensions dims;
    QSignalSpy spy(&dims, &AppDimensions::changed);
    dims.setWindowWidth(1000);
    dims.setWindowWidth(900);
    EXPECT_EQ(spy.count(), 0);
    dims.setWindowWidth(600);
    dims.setWindowWidth(500);
    EXPECT_EQ(spy.count(), 1);
}

TEST(Dimensions, BothSetsHoldTheirTableValues)
{
    const AppDimensionSet& d = AppDimensionSet::desktop;
    const AppDimensionSet& c = AppDimensionSet::compact;
    const std::pair<qreal, qreal> pairs[] = {
        {d.headlineSize, 36},
        {c.headlineSize, 28},
        {d.subheadlineSize, 25},
        {c.subheadlineSize, 19},
        {d.buttonTextSize, 25},
        {c.buttonTextSize, 14},
        {d.captionTextSize, 20},
        {c.captionTextSize, 12},
        {d.cardTitleSize, 25},
        {c.cardTitleSize, 16},
        {d.cardCaptionSize, 20},
        {c.cardCaptionSize, 11},
        {d.memoryTextSize, 20},
        {c.memoryTextSize, 13},
        {d.keyHintTextSize, 18},
        {c.keyHintTextSize, 11},
        {d.letterTextSize, 25},
        {c.letterTextSize, 15},
        {d.shelfCaptionSize, 20},
        {c.shelfCaptionSize, 11},
        {d.pagePaddingBottom, 24},
        {c.pagePaddingBottom, 16},
        {d.pagePaddingRight, 40},
        {c.pagePaddingRight, 20},
        {d.sectionGap, 16},
        {c.sectionGap, 12},
        {d.cardPadding, 24},
        {c.cardPadding, 16},
        {d.buttonGap, 16},
        {c.buttonGap, 12},
        {d.menuButtonMinHeight, 140},
        {c.menuButtonMinHeight, 100},
        {d.menuButtonTopPadding, 24},
        {c.menuButtonTopPadding, 18},
        {d.shelfIconSize, 40},
        {c.shelfIconSize, 24},
        {d.menuButtonImageSize, 56},
        {c.menuButtonImageSize, 42},
        {d.cornerRadius, 16},
        {c.cornerRadius, 12},
        {d.contentMaxWidth, 680},
        {c.contentMaxWidth, 560},
        {d.appBarHeight, 84},
        {c.appBarHeight, 56},
        {d.appBarTitleSize, 26},
        {c.appBarTitleSize, 17},
        {d.appBarActionGap, 15},
        {c.appBarActionGap, 10},
        {d.appBarIconSize, 36},
        {c.appBarIconSize, 24},
        {d.appBarLeadingWidth, 72},
        {c.appBarLeadingWidth, 56},
    };
    for (size_t i = 0; i < std::size(pairs); ++i)
        EXPECT_EQ(pairs[i].first, pairs[i].second) << "row " << i;
}

TEST(Dimensions, TextScaleIsClampedTo130Percent)
{
    AppDimensions dims;
    dims.setSystemTextScale(2.0);
    EXPECT_DOUBLE_EQ(dims.textScale(), 1.3);
    dims.setSystemTextScale(1.1);
    EXPECT_DOUBLE_EQ(dims.textScale(), 1.1);
}
