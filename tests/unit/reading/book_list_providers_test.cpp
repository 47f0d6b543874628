/*
 * Checks that the month, mood and custom book lists follow the database by themselves. Tests write
 * through the DAOs or plain SQL, never to a provider, and wait for the lists to catch up. The
 * providers share the BookListModel base, so loading, errors, change signals and rebuild counts
 * are checked the same way for all three. Row signals are watched by QAbstractItemModelTester.
 */
#include "core/database/daos/custom_book_dao.h"
#include "core/database/daos/meaning_dao.h"
#include "features/custom_book/presentation/custom_book_list_provider.h"
#include "features/memory_list/presentation/month_book_list_provider.h"
#include "features/memory_list/presentation/mood_book_list_provider.h"
#include "support/database_fixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::await;

class BookListProvidersTest : public testing::DatabaseTest {
protected:
    static void ready(BookListModel& provider)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks that
        // follow in the test still run.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !provider.loading(); }, 10000));
    }
    // Runs write and answers how often the provider announced a change and
    // rebuilt its books; waits long enough for a second announcement to show.
    static std::pair<int, int> emissionsAfter(BookListModel& provider, const std::function<void()>& write)
    {
        // The spy and the old rebuild count are taken before the write, so nothing it sets off is
        // missed.
        QSignalSpy changed(&provider, &BookListModel::changed);
        const int rebuilds = provider.rebuildCount();
        write();
        (void)QTest::qWaitFor([&] { return changed.count() > 0; }, 3000);
        // The wait above ends at the first announcement; this pause lets a second one arrive.
        // Where no change is expected, the full three seconds pass first, so those cases are slow
        // by design.
        settle(300);
        return {int(changed.count()), provider.rebuildCount() - rebuilds};
    }
};

TEST_F(BookListProvidersTest, EmptyStoreGivesNoMonthBooksTenEmptyMoodBooksAndNoCustomBooks)
{
    const qint64 photo = insertPhoto(QString(), QStringLiteral("/p/a.jpg"));
    // A book whose only photo has no meaning yet.
    await(m_db->customBookDao().createBook(photo, QStringLiteral("旅")));
    MonthBookListProvider months(m_db.get());
    MoodBookListProvider moods(m_db.get());
    CustomBookListProvider customs(m_db.get());
    QAbstractItemModelTester monthsTester(&months, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester moodsTester(&moods, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester customsTester(&customs, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (BookListModel* provider : std::initializer_list<BookListModel*>{&months, &moods, &customs}) {
        ready(*provider);
        EXPECT_FALSE(provider->hasError());
    }
    EXPECT_EQ(months.count(), 0);
    // The mood shelf holds a fixed ten books, shown even when empty, while month and custom books
    // appear only once they have a memory.
    EXPECT_EQ(moods.count(), 10);
    EXPECT_EQ(customs.count(), 0);

    // A reaction alone makes the photo a memory: the book comes onto the shelf.
    await(m_db->meaningDao().upsertReaction(QStringLiteral("calm"), photo));
    ASSERT_TRUE(QTest::qWaitFor([&] { return customs.count() == 1 && months.count() == 1; }, 10000));
    // Each provider rebuilds on its own, so the mood list gets a separate wait. "calm" is the mood
    // book at index 5.
    ASSERT_TRUE(QTest::qWaitFor([&] { return moods.books()[5].memories.size() == 1; }, 10000));
    // The book's address opens its memory and names the shelf it came from: a custom book by its
    // id, a mood book by scope and mood.
    EXPECT_EQ(customs.data(customs.index(0), CustomBookListProvider::LocationRole).toString(),
        QStringLiteral("/memories/%1?book=%2").arg(photo).arg(customs.books()[0].id));
    EXPECT_EQ(moods.data(moods.index(5), MoodBookListProvider::LocationRole).toString(),
        QStringLiteral("/memories/%1?scope=mood&mood=calm").arg(photo));

    // …and leaves it again when the photo has no meaning any more.
    await(m_db->meaningDao().clearReaction(photo));
    // The custom book still exists in the database after this; it only leaves the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return customs.count() == 0 && months.count() == 0; }, 10000));
}

TEST_F(BookListProvidersTest, AWriteToAWatchedTableRebuildsOnceAndOtherWritesNotAtAll)
{
    const qint64 photo = insertPhoto(QString(), QStringLiteral("/p/a.jpg"));
    ASSERT_GT(insertMeaning(photo, QStringLiteral("海"), QStringLiteral("happy")), 0);
    const qint64 other = insertPhoto(QString(), QStringLiteral("/p/b.jpg"));
    MonthBookListProvider months(m_db.get());
    MoodBookListProvider moods(m_db.get());
    CustomBookListProvider customs(m_db.get());
    QAbstractItemModelTester monthsTester(&months, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester moodsTester(&moods, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester customsTester(&customs, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // All first loads must be over before the cases run, or a late first build would be counted as
    // the answer to a write.
    ready(months);
    ready(moods);
    ready(customs);

    // Gives a meaning to the photo that had none, so the photo with the cover and the one written
    // to stay apart.
    const auto addMeaning = [&] { (void)await(m_db->meaningDao().addMeaning(QStringLiteral("山"), {}, other)); };
    const auto setCover = [&] {
        const QDate today = QDate::currentDate();
        await(m_db->meaningDao().upsertMonthlyCoverPreference(today.year(), today.month(), photo));
    };
    const auto makeBook = [&] { (void)await(m_db->customBookDao().createBook(photo, QStringLiteral("本"))); };
    const struct {
        const char* name;
        BookListModel* provider;
        std::function<void()> write;
        int times;
    } cases[] = {
        {"months after a meaning", &months, addMeaning, 1},
        {"moods after a meaning", &moods, addMeaning, 1},
        {"custom books after a meaning", &customs, addMeaning, 1},
        {"months after a cover choice", &months, setCover, 1},
        {"moods ignore a cover choice", &moods, setCover, 0},
        {"custom books after a new book", &customs, makeBook, 1},
        {"moods ignore a new book", &moods, makeBook, 0},
        {"months ignore a new book", &months, makeBook, 0},
    };
    // The writes add up from row to row, so the checks after the loop depend on how many rows use
    // each one.
    for (const auto& c : cases) {
        const auto [changed, rebuilt] = emissionsAfter(*c.provider, c.write);
        EXPECT_EQ(changed, c.times) << c.name;
        EXPECT_EQ(rebuilt, c.times) << c.name;
    }
    // One book per makeBook case.
    EXPECT_EQ(customs.count(), 3);
    // setCover chose this photo, and it must remain the cover although the other photo has gained
    // a meaning too.
    EXPECT_EQ(months.books()[0].cover().photo.id, photo);
}

TEST_F(BookListProvidersTest, AFailedReadIsAnErrorUntilARetrySucceeds)
{
    const qint64 photo = insertPhoto(QString(), QStringLiteral("/p/a.jpg"));
    ASSERT_GT(insertMeaning(photo, QStringLiteral("海"), QString()), 0);
    // The month list reads this table, so renaming it away before the provider is made lets the
    // very first read fail without touching any data.
    sql(QStringLiteral("ALTER TABLE monthly_book_preferences RENAME TO preferences_away"));
    MonthBookListProvider months(m_db.get());
    QAbstractItemModelTester tester(&months, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(QTest::qWaitFor([&] { return months.hasError(); }, 10000));
    // A failed read must end the loading state as well, and leaves the list empty.
    EXPECT_FALSE(months.loading());
    EXPECT_EQ(months.count(), 0);

    sql(QStringLiteral("ALTER TABLE preferences_away RENAME TO monthly_book_preferences"));
    // The table is back under its name, and the retry must both fill the list and clear the error.
    months.retry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return months.count() == 1; }, 10000));
    EXPECT_FALSE(months.hasError());
}

} // namespace
} // namespace velmora
