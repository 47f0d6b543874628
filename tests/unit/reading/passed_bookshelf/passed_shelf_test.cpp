/*
 * Covers the shelf of passed photos from its sizes to its live data. PassedShelfMetrics turns a
 * month's count into a spine size, passedYearShelves spreads month books over twelve slots a year,
 * and PassedMonthBookListProvider supplies the month books from the database. The provider test
 * writes through the DAO while the provider is alive, so each change has to be waited for on the
 * event loop before it is checked.
 */
#include "core/database/daos/passed_photos_dao.h"
#include "core/files/photo_source_key.h"
#include "features/passed_bookshelf/presentation/passed_month_book_list_provider.h"
#include "features/passed_bookshelf/presentation/passed_shelf.h"
#include "support/database_fixture.h"

#include <QAbstractItemModelTester>
#include <QTest>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::await;

TEST(PassedShelfMetricsTest, SpineSizesFollowTheCountWithinTheirBounds)
{
    struct Case {
        bool compact;
        int count;
        int width;
        qreal height;
    };
    // The values fit 72 + 3 per photo by 246 + 0.5 per photo on desktop, and 36 + 3 by 132 + 0.5
    // on compact, each held within its bounds. Compact with 17 photos: 36 + 51 = 87 wide and 132 +
    // 8.5 = 140.5 high.
    const Case cases[] = {
        {false, 1, 80, 250}, // 75 × 246.5 lifted to the lower bounds
        {false, 5, 87, 250},
        {false, 9, 99, 250.5}, // half a point per photo, not rounded
        {false, 40, 176, 266}, // 72 + 120 = 192 capped
        {false, 300, 176, 380},
        {false, 2147483647, 176, 380}, // no overflow into a negative width
        {true, 1, 44, 138},
        {true, 11, 69, 138},
        {true, 17, 87, 140.5},
        {true, 40, 88, 152},
        {true, 200, 88, 196},
    };
    for (const Case& c : cases) {
        const PassedShelfMetrics m = c.compact ? PassedShelfMetrics::compact() : PassedShelfMetrics::desktop();
        EXPECT_EQ(m.spineWidth(c.count), c.width) << c.compact << " " << c.count;
        EXPECT_DOUBLE_EQ(m.spineHeight(c.count), c.height) << c.compact << " " << c.count;
    }
    // A month without photos has its own fixed size, below the lower bound of a filled spine: 50
    // against 80 wide on desktop.
    EXPECT_EQ(PassedShelfMetrics::desktop().emptySpineWidth, 50);
    EXPECT_EQ(PassedShelfMetrics::compact().emptySpineHeight, 118);
}

TEST(PassedShelfGroupingTest, EachYearWithPassedPhotosGetsTwelveMonthsNewestYearFirst)
{
    // Newest month first, as the store gives them.
    const QList<PassedPhotoMonthBook> books{{2025, 3, 2}, {2023, 12, 1}, {2023, 1, 7}};
    const QList<PassedYearShelf> shelves = passedYearShelves(books);
    ASSERT_EQ(shelves.size(), 2); // no shelf for 2024
    EXPECT_EQ(shelves[0].year, 2025);
    EXPECT_EQ(shelves[1].year, 2023);
    for (const PassedYearShelf& shelf : shelves) {
        // The loop below indexes twelve slots, so a shorter list must stop the test here.
        ASSERT_EQ(shelf.months.size(), 12);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(shelf.months[i].month, i + 1);
    }
    // Only March is filled in 2025.
    for (const PassedMonthSlot& slot : shelves[0].months)
        EXPECT_EQ(slot.book.has_value(), slot.month == 3) << slot.month;
    // Month m sits at index m - 1, so March is 2 and December is 11.
    EXPECT_EQ(shelves[0].months[2].book, (PassedPhotoMonthBook{2025, 3, 2}));
    EXPECT_EQ(shelves[1].months[0].book->count, 7);
    EXPECT_EQ(shelves[1].months[11].book->count, 1);

    // The shared grouping orders the months of a year newest first even from an unordered list.
    const auto groups = groupPassedByYear({{2023, 1, 7}, {2025, 3, 2}, {2023, 12, 1}});
    // Unlike passedYearShelves, this grouping adds no empty months: in 2023 January follows
    // directly after December.
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[1].items[0].month, 12);
    EXPECT_EQ(groups[1].items[1].month, 1);

    EXPECT_EQ(PassedPhotoMonthBook({2025, 3, 2}).sessionLocation(),
        QStringLiteral("/quillo/auto?mode=passed&year=2025&month=3"));
}

class PassedProviderTest : public testing::DatabaseTest {
protected:
    QDateTime local(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(12, 0)); }
    // The same name gives the same key, which is how unpassPhoto below names the photo that
    // passPhoto stored.
    PhotoSourceKey key(const QString& name) { return LocalPathSourceKey{QStringLiteral("/p/") + name}; }
};

TEST_F(PassedProviderTest, PassingAndTakingBackAPhotoChangesTheShelfWhileItIsShown)
{
    // Passed before the provider exists, so it must come from the first load; the later photos
    // must arrive as updates.
    await(m_db->passedPhotosDao().passPhoto(key(QStringLiteral("a.jpg")), local(2024, 3, 2)));
    PassedMonthBookListProvider provider(m_db.get());
    // Checks the model's signals and indexes at each change and aborts the run on a violation.
    // Declared after the provider, the tester is destroyed first.
    QAbstractItemModelTester tester(&provider, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !provider.loading(); }, 10000));
    EXPECT_FALSE(provider.hasError());
    ASSERT_EQ(provider.count(), 1);
    EXPECT_EQ(provider.books(), (QList<PassedPhotoMonthBook>{{2024, 3, 1}}));

    // A second photo in March and one in another year, passed elsewhere.
    await(m_db->passedPhotosDao().passPhoto(key(QStringLiteral("b.jpg")), local(2024, 3, 20)));
    await(m_db->passedPhotosDao().passPhoto(key(QStringLiteral("c.jpg")), local(2026, 7, 1)));
    // b only adds to March and c adds a book, so a size of 2 is reached only once both writes are
    // in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return provider.books().size() == 2; }, 10000));
    EXPECT_EQ(provider.books(), (QList<PassedPhotoMonthBook>{{2026, 7, 1}, {2024, 3, 2}}));
    EXPECT_EQ(provider.years(), (QList<int>{2026, 2024}));
    ASSERT_EQ(provider.spinesOf(2024).size(), 12);
    // A year between two shelves but without photos gives an empty list, not twelve empty slots.
    EXPECT_TRUE(provider.spinesOf(2025).isEmpty());
    const PassedSpine march = provider.spinesOf(2024).at(2);
    EXPECT_EQ(march.count, 2);
    EXPECT_EQ(march.location, QStringLiteral("/quillo/auto?mode=passed&year=2024&month=3"));

    // Taking back 2026's only photo removes its shelf; March keeps one photo.
    await(m_db->passedPhotosDao().unpassPhoto(key(QStringLiteral("c.jpg"))));
    await(m_db->passedPhotosDao().unpassPhoto(key(QStringLiteral("a.jpg"))));
    // Waits for the whole list, not its size: once c alone is taken back there is already one
    // book, still with a count of 2.
    ASSERT_TRUE(QTest::qWaitFor([&] { return provider.books() == QList<PassedPhotoMonthBook>{{2024, 3, 1}}; }, 10000));
    EXPECT_EQ(provider.count(), 1);

    await(m_db->passedPhotosDao().unpassPhoto(key(QStringLiteral("b.jpg"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return provider.count() == 0; }, 10000));
    // An emptied shelf is a normal result, neither loading nor an error.
    EXPECT_FALSE(provider.loading());
    EXPECT_FALSE(provider.hasError());
}

} // namespace
} // namespace velmora
