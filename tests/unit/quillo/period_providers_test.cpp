/*
 * Runs the year and month scans over an in-memory photo library, and the last-opened provider over
 * visit rows in the fixture database. The scans count photos per period once; later decisions
 * reach the counts through the database, without another question to the library. Results arrive
 * on the event loop, so the tests wait for a condition before they check.
 */
#include "features/quillo/data/quillo_decision_service.h"
#include "features/quillo/presentation/period_last_opened_provider.h"
#include "features/quillo/presentation/period_scan_provider.h"
#include "support/database_fixture.h"
#include "support/in_memory_photo_library.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

using namespace velmora;
using namespace velmora::testing;

namespace {

using Rows = QList<PeriodCount>;

class PeriodProvidersTest : public DatabaseTest {
protected:
    // A finished scan keeps the status Scanning; that scanning() has dropped to 0 is what tells it
    // from a running one.
    static bool finished(const PeriodScanProvider& p)
    {
        return p.status() == PeriodScanProvider::Status::Scanning && p.scanning() == 0;
    }
    InMemoryPhotoLibrary m_library;
};

TEST_F(PeriodProvidersTest, RemainingCountsFollowNewDecisionsWithoutARescan)
{
    const int year = QDate::currentDate().year();
    const QDateTime january(QDate(year, 1, 10), QTime(10, 0), Qt::LocalTime);
    const QString first = m_library.addAsset(january);
    m_library.addAsset(january.addDays(1));
    // Two years back, which leaves an empty year between; that year gets no row.
    m_library.addAsset(QDateTime(QDate(year - 2, 5, 1), QTime(10, 0), Qt::LocalTime));

    PeriodYearsProvider years;
    // Attached before the start, so the row changes made by the scan are checked too, and a broken
    // model rule aborts the run.
    QAbstractItemModelTester tester(years.periods(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    years.setServices(&m_library, m_db.get());
    years.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished(years); }, 10000));
    // Each row holds the period, all its photos and those still undecided.
    EXPECT_EQ(years.periods()->rows(), (Rows{{year, 2, 2}, {year - 2, 1, 1}}));

    PeriodMonthsProvider months;
    months.setYear(year);
    months.setServices(&m_library, m_db.get());
    months.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished(months); }, 10000));
    EXPECT_EQ(months.periods()->rows(), (Rows{{1, 2, 2}}));

    const qsizetype countsAsked = m_library.countConditions.size();
    QuilloDecisionService service(*m_db);
    const UnprocessedPhoto photo{NewPhotoData{first, std::nullopt, january, QStringLiteral("a.heic"), 0, 0}, january};
    await(service.applyReaction(QStringLiteral("happy"), photo, false));
    // One of two photos is decided: the total stays 2 and the remainder falls to 1.
    ASSERT_TRUE(QTest::qWaitFor([&] { return years.periods()->rows().value(0) == PeriodCount{year, 2, 1}; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return months.periods()->rows() == Rows{{1, 2, 1}}; }, 10000));
    EXPECT_EQ(years.periods()->rows().value(1), (PeriodCount{year - 2, 1, 1}));
    EXPECT_EQ(m_library.countConditions.size(), countsAsked);
}

TEST_F(PeriodProvidersTest, RefusedAccessIsPermissionDeniedAndRetryAsksAgain)
{
    m_library.permission = PhotoPermissionState::Denied;
    PeriodYearsProvider years;
    years.setServices(&m_library, m_db.get());
    years.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return years.status() == PeriodScanProvider::Status::PermissionDenied; }, 10000));
    EXPECT_TRUE(m_library.countConditions.isEmpty());

    m_library.permission = PhotoPermissionState::Limited;
    years.retry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished(years); }, 10000));
    // Limited access is enough to scan; the library is empty, so no rows come.
    EXPECT_EQ(years.periods()->count(), 0);
}

TEST_F(PeriodProvidersTest, LastOpenedMonthFollowsVisitsAndTheYear)
{
    PeriodLastOpenedProvider provider;
    QSignalSpy changed(&provider, &PeriodLastOpenedProvider::changed);
    provider.setYear(2024);
    provider.setDatabase(m_db.get());
    // Setting the year gives one signal by itself, so the second is awaited before the empty
    // result counts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() >= 2; }, 10000));
    EXPECT_TRUE(provider.lastOpened().isEmpty());
    EXPECT_EQ(provider.lastOpenedMonth(), 0);

    provider.markMonthVisited(2024, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return provider.lastOpened().contains(QStringLiteral("2024-03")); }, 10000));
    EXPECT_EQ(provider.lastOpenedMonth(), 3);
    // Another year has its own bookmark; QML hears the change.
    const qsizetype before = changed.count();
    provider.setYear(2023);
    // Read without a wait: the change is signalled inside setYear.
    EXPECT_EQ(changed.count(), before + 1);
    EXPECT_EQ(provider.lastOpenedMonth(), 0);
    provider.setYear(2024);
    // Same instant for two months: the later month wins.
    sql(QStringLiteral("INSERT INTO period_visit_status (year, month, status, visited_at, updated_at) "
                       "SELECT 2024, 7, 'visited', visited_at, updated_at FROM period_visit_status"));
    // The insert copies the whole table, which holds just the March row here, so July gets the
    // very same visited_at.
    ASSERT_TRUE(QTest::qWaitFor([&] { return provider.lastOpened().size() == 2; }, 10000));
    EXPECT_EQ(provider.lastOpenedMonth(), 7);
}

} // namespace
