/*
 * Checks how the window width picks between the desktop and the compact set of layout sizes, and
 * how the system text scale is limited. The width selects a whole set at the 800 breakpoint, and
 * the properties read by QML give that set's fields, so a change is announced when the set
 * switches and not for each new width.
 */
#include "core/presentation/app_dimensions.h"
#include "core/presentation/breakpoints.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace velmora;

TEST(Dimensions, EightHundredIsDesktopSevenNinetyNineIsCompact)
{
    // The breakpoint itself belongs to desktop. The value 799.5 is compared as it is; rounding it
    // first would give 800 and the wrong set.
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
    // Both 1000 and 900 are on the desktop side of 800, so nothing is announced. Then 600 crosses
    // over and gives the one signal, and 500 stays compact.
    EXPECT_EQ(spy.count(), 0);
    dims.setWindowWidth(600);
    dims.setWindowWidth(500);
    EXPECT_EQ(spy.count(), 1);
}

// Each property QML reads gives its own field of the set for the window
// width, and the compact set is never larger than the desktop one.
TEST(Dimensions, EveryPropertyReadsItsOwnFieldOfTheCurrentSet)
{
    using Field = qreal AppDimensionSet::*;
    // The macro makes the property name and the member pointer from one token, so the two cannot
    // drift apart. A field added to the set without an entry here makes the size check below fail.
    const std::pair<const char*, Field> fields[] = {
#define VELMORA_FIELD(name) {#name, &AppDimensionSet::name}
        VELMORA_FIELD(headlineSize),
        VELMORA_FIELD(subheadlineSize),
        VELMORA_FIELD(buttonTextSize),
        VELMORA_FIELD(captionTextSize),
        VELMORA_FIELD(cardTitleSize),
        VELMORA_FIELD(cardCaptionSize),
        VELMORA_FIELD(memoryTextSize),
        VELMORA_FIELD(keyHintTextSize),
        VELMORA_FIELD(letterTextSize),
        VELMORA_FIELD(shelfCaptionSize),
        VELMORA_FIELD(pagePaddingLeft),
        VELMORA_FIELD(pagePaddingTop),
        VELMORA_FIELD(pagePaddingRight),
        VELMORA_FIELD(pagePaddingBottom),
        VELMORA_FIELD(sectionGap),
        VELMORA_FIELD(cardPadding),
        VELMORA_FIELD(buttonGap),
        VELMORA_FIELD(menuButtonMinHeight),
        VELMORA_FIELD(menuButtonTopPadding),
        VELMORA_FIELD(shelfIconSize),
        VELMORA_FIELD(menuButtonImageSize),
        VELMORA_FIELD(cornerRadius),
        VELMORA_FIELD(contentMaxWidth),
        VELMORA_FIELD(appBarHeight),
        VELMORA_FIELD(appBarTitleSize),
        VELMORA_FIELD(appBarActionGap),
        VELMORA_FIELD(appBarIconSize),
        VELMORA_FIELD(appBarLeadingWidth),
#undef VELMORA_FIELD
    };
    // Every field of the set is listed above (the set holds nothing else).
    ASSERT_EQ(std::size(fields) * sizeof(qreal), sizeof(AppDimensionSet));

    AppDimensions dims;
    for (const auto& [width, set] :
        {std::pair{1200.0, &AppDimensionSet::desktop}, {600.0, &AppDimensionSet::compact}}) {
        dims.setWindowWidth(width);
        for (const auto& [name, field] : fields) {
            // A property that does not exist reads as 0 through QVariant, so requiring values
            // above 0 keeps a missing property from matching by chance.
            EXPECT_GT(set->*field, 0) << name;
            EXPECT_EQ(dims.property(name).toReal(), set->*field) << name << " at " << width;
        }
    }
    for (const auto& [name, field] : fields)
        EXPECT_LE(AppDimensionSet::compact.*field, AppDimensionSet::desktop.*field) << name;
}

TEST(Dimensions, TextScaleIsClampedTo130Percent)
{
    AppDimensions dims;
    dims.setSystemTextScale(2.0);
    // A scale of 2.0 is cut to 1.3, while 1.1 lies under the limit and passes unchanged.
    EXPECT_DOUBLE_EQ(dims.textScale(), 1.3);
    dims.setSystemTextScale(1.1);
    EXPECT_DOUBLE_EQ(dims.textScale(), 1.1);
}
