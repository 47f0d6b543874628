/*
 * Pins down the numbers behind the memory pages: photo, print, card and stamp sizes, the page
 * indicator's window, the tilt of a card, and the value a page is drawn from. The size rules are
 * plain functions of their arguments, so most cases are tables of input and expected result, often
 * at a clamp or a rounding edge. The last test builds memories by hand and follows them through
 * detailPageValueOf, which sorts the meanings, trims their words, picks colours and decides
 * whether a page shows just a stamp.
 */
#include "../book_test_memories.h"
#include "core/presentation/theme.h"
#include "features/memory_detail/domain/detail_layout_geometry.h"
#include "features/memory_detail/presentation/detail_layout_rules.h"
#include "features/memory_detail/presentation/detail_page_value.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::at;

TEST(DetailLayoutRules, LetterPhotoHeightAndTextOffset)
{
    // The heights fit a photo 32 narrower than the screen: 368 / 0.75 = 490.7, cut to 420; 368 ×
    // 3/4 = 276; 368 / 5 = 73.6, raised to 160.
    const struct {
        const char* name;
        qreal width, aspect, height;
    } photos[] = {
        {"portrait 0.75 at 400 wide is clamped from 490.7", 400, 0.75, 420},
        {"landscape 4:3 at 400 wide", 400, 4.0 / 3.0, 276},
        {"a very wide photo keeps the least height", 400, 5, 160},
        {"an unknown aspect is taken as 4:3", 400, 0, 276},
    };
    for (const auto& c : photos)
        EXPECT_NEAR(narrowLetterPhotoHeight(c.width, c.aspect), c.height, 0.01) << c.name;

    // 276 + 72 = 348 = 10 × 32 + 28: 4 more puts the text on the next line.
    EXPECT_DOUBLE_EQ(narrowLetterTextOffset(276, 32), 4);
    // 280 + 72 = 352, exactly 11 × 32.
    EXPECT_DOUBLE_EQ(narrowLetterTextOffset(280, 32), 0) << "already on a line";
    // The text stands 0.3 past a line. Without the tolerance it would be pushed down 31.7 to the
    // next one.
    EXPECT_DOUBLE_EQ(narrowLetterTextOffset(280.3, 32), 0) << "less than half a pixel off stays";
    EXPECT_DOUBLE_EQ(narrowLetterTextOffset(100, 0), 0) << "no spacing, no offset";
    EXPECT_DOUBLE_EQ(letterLineSpacing(16, 1.25), 40);
}

TEST(DetailLayoutRules, NarrowAlbumPhotoBlock)
{
    // For 4:3 the print is 356 × 3/4 = 267 high and the block 30 more, 297. The limit for tall
    // photos is 58 % of the height left after the top inset and 116: 684 × 0.58 = 396.72. In the
    // short window that limit is 44 × 0.58 = 25.52, so the least block of 164 takes over.
    const struct {
        const char* name;
        qreal screenWidth, screenHeight, top, aspect, height;
    } cases[] = {
        {"landscape 4:3 fits", 400, 800, 0, 4.0 / 3.0, 297},
        {"portrait is held to 58 % of the room", 400, 800, 0, 0.75, (800 - 116) * 0.58},
        {"a wide panorama keeps the least photo and the least block", 400, 800, 0, 8, 164},
        {"a short window never goes under the least block", 400, 200, 40, 0.75, 164},
        {"the top safe area takes room", 400, 800, 100, 0.75, (800 - 216) * 0.58},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(narrowAlbumPhotoBlockHeight(c.screenWidth, c.screenHeight, c.top, c.aspect), c.height, 0.01)
            << c.name;

    // Both sides lose 12: 368 gives 356 and 266 gives 254. The 4:3 height of 267 does not fit, so
    // the height is cut while the width stays.
    EXPECT_EQ(narrowAlbumPrintSize(368, 266, 4.0 / 3.0), QSizeF(356, 254.0)) << "clamped to the room";
    EXPECT_EQ(narrowAlbumPrintSize(368, 400, 4.0 / 3.0), QSizeF(356, 267));
    // The least height wins over the room: 120 is returned though just 50 is available.
    EXPECT_EQ(narrowAlbumPrintSize(368, 50, 8), QSizeF(356, 120)) << "never under 120";
}

TEST(DetailLayoutRules, FlatStickyCardWidthCountsCodePoints)
{
    const QString hundred(100, QLatin1Char('a'));
    // The widths fit 150 plus 8 for each character: ten give 230 and a hundred give 950. Five give
    // 190, the least width, so counting the five emoji as ten units would show up as 230. The
    // available room is applied last, which is why 150 beats the least width.
    const struct {
        const char* name;
        QString text;
        qreal available, width;
    } cases[] = {
        {"100 characters take the full width under 950", hundred, 600, 600},
        {"100 characters at 1000 wide", hundred, 1000, 950},
        {"a short text keeps the least width", QStringLiteral("海"), 600, 190},
        {"ten characters", QStringLiteral("あいうえおかきくけこ"), 600, 230},
        // Five emoji are ten UTF-16 units but five characters.
        {"emoji count once each", QStringLiteral("😀😀😀😀😀"), 600, 190},
        {"emoji at width", QString(QStringLiteral("😀")).repeated(10), 600, 230},
        {"a room under the least width is not overflowed", QStringLiteral("海"), 150, 150},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(flatStickyCardWidth(c.text, c.available), c.width) << c.name;
}

TEST(DetailLayoutRules, PageIndicatorWindow)
{
    // Seven pages are shown with the current one in the middle, so the start is index − 3, held
    // between 0 and count − 7. For index 17 of 20 that is 14, pulled back to 13; with seven pages
    // or fewer it is 0.
    const struct {
        int index, count, start;
    } cases[] = {
        {9, 20, 6}, // page 10 of 20: pages 7 to 13
        {0, 20, 0},
        {2, 20, 0},
        {19, 20, 13},
        {17, 20, 13},
        {3, 7, 0},
        {0, 1, 0},
        {4, 8, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pageIndicatorWindowStart(c.index, c.count), c.start) << c.index << " of " << c.count;
}

TEST(DetailLayoutRules, HeroStampAndFitAndTilt)
{
    // width 600: 360; height 300: 246 → 7 lines of 32 = 224
    EXPECT_DOUBLE_EQ(letterHeroStampSize(600, 300, 32), 224);
    // 360 / 32 = 11.25, so eleven whole lines remain.
    EXPECT_DOUBLE_EQ(letterHeroStampSize(1000, 1000, 32), 352) << "at most 360, on whole lines";
    // The four lines win over the space: 128 is larger than the 100 given.
    EXPECT_DOUBLE_EQ(letterHeroStampSize(100, 100, 32), 128) << "at least four lines";

    EXPECT_EQ(fitAspect(4.0 / 3.0, 400, 600), QSizeF(400, 300));
    EXPECT_EQ(fitAspect(0.75, 400, 600), QSizeF(400, 400 / 0.75));
    // Full width would need a height of 800, so the height of 600 decides and the width shrinks to
    // 300.
    EXPECT_EQ(fitAspect(0.5, 400, 600), QSizeF(300, 600));
    EXPECT_EQ(fitAspect(-1, 400, 600), QSizeF(400, 300)) << "unknown: 4:3";

    // 0.05 radians in degrees, about 2.86. The cases fit a sideways shift of angle × half the
    // height: 0.05 × 100 = 5 is over the 4 allowed and gives no tilt, 0.05 × 50 = 2.5 keeps the
    // full angle.
    const qreal small = 0.05 * 180 / M_PI;
    EXPECT_DOUBLE_EQ(DetailLayoutRules::tiltDegrees(small, 4, 200), 0);
    EXPECT_NEAR(DetailLayoutRules::tiltDegrees(small, 4, 100), small, 1e-9);
    EXPECT_NEAR(DetailLayoutRules::tiltDegrees(-2, 24, 300), -2, 1e-9);
    EXPECT_DOUBLE_EQ(DetailLayoutRules::tiltDegrees(-2, 24, 2000), 0) << "a tall card stands straight";
}

MemoryMeaning meaning(qint64 id, const QString& body, const QString& mood, const QDateTime& when,
    std::optional<qint64> sticky = std::nullopt)
{
    return MemoryMeaning{id, body, mood, when, sticky};
}

TEST(DetailPageValue, MeaningsOrderColoursAndAspect)
{
    MemoryItem item;
    item.photo.id = 5;
    item.photo.createdAt = at(2024, 3, 1);
    item.photo.width = 4000;
    item.photo.height = 3000;
    item.photo.rotation = 90;
    // Stored out of order; 32 and 31 share a creation time.
    item.meanings = {meaning(40, QStringLiteral("  後から  "), QStringLiteral("calm"), at(2024, 3, 5)),
        meaning(32, QStringLiteral("二つ目"), QString(), at(2024, 3, 2), qint64(0xFF112233)),
        meaning(31, QStringLiteral("一つ目"), QStringLiteral("nope"), at(2024, 3, 2))};

    const DetailPageValue page = detailPageValueOf(item, 2, 5, QStringLiteral("album"), qint64(32));
    ASSERT_EQ(page.meanings.size(), 3);
    // Meanings run oldest first, and the smaller id leads when times are equal, the reverse of the
    // order for photos.
    EXPECT_EQ(page.meanings[0].id, 31);
    EXPECT_EQ(page.meanings[1].id, 32);
    EXPECT_EQ(page.meanings[2].id, 40);
    EXPECT_EQ(page.meanings[2].text, QStringLiteral("後から")) << "trimmed";
    // The default colour follows the sorted place, not the stored one: 31 was stored last but
    // takes the first colour.
    EXPECT_EQ(page.meanings[0].stickyColor.rgba(), Theme::stickyNoteRgb(0));
    EXPECT_EQ(page.meanings[1].stickyColor.rgba(), 0xFF112233u) << "the stored colour wins";
    // The meaning with its own colour still uses up a place, so this one gets colour 2, not 1.
    EXPECT_EQ(page.meanings[2].stickyColor.rgba(), Theme::stickyNoteRgb(2));
    // What the colour sheet opens with: the meaning's own colour, found by id.
    EXPECT_EQ(page.stickyColorOf(32).rgba(), 0xFF112233u);
    EXPECT_EQ(page.stickyColorOf(40).rgba(), Theme::stickyNoteRgb(2));
    EXPECT_FALSE(page.stickyColorOf(99).isValid()) << "not a meaning of this page";
    EXPECT_FALSE(page.meanings[0].moodKnown) << "not one of the ten";
    EXPECT_TRUE(page.meanings[1].highlighted);
    EXPECT_FALSE(page.meanings[2].highlighted);
    EXPECT_DOUBLE_EQ(page.aspect, 0.75) << "a quarter turn swaps the sides";
    EXPECT_FALSE(page.stampOnly);

    MemoryItem stamp;
    stamp.photo.createdAt = at(2024, 3, 1);
    stamp.meanings = {meaning(1, QStringLiteral("   "), QStringLiteral("happy"), at(2024, 3, 1))};
    const DetailPageValue stampPage = detailPageValueOf(stamp, 0, 1, QStringLiteral("letter"), std::nullopt);
    EXPECT_TRUE(stampPage.stampOnly) << "blank words count as none";
    EXPECT_DOUBLE_EQ(stampPage.aspect, 4.0 / 3.0) << "no size: 4:3";

    // Mood names are matched with their case, so this differs from the known "happy".
    stamp.meanings[0].mood = QStringLiteral("Happy");
    EXPECT_FALSE(detailPageValueOf(stamp, 0, 1, QStringLiteral("letter"), std::nullopt).stampOnly)
        << "an unknown mood has no stamp to show";
    // A second meaning without words but with a known mood does not turn the page into a stamp.
    stamp.meanings.append(meaning(2, QString(), QStringLiteral("calm"), at(2024, 3, 2)));
    EXPECT_FALSE(detailPageValueOf(stamp, 0, 1, QStringLiteral("letter"), std::nullopt).stampOnly);
}

} // namespace
} // namespace velmora
