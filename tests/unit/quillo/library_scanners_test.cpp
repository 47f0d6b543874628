/*
 * Checks the scans that count library photos by year and by month, and the helpers that subtract
 * decided photos from those counts. A scan gets the library, a counter for decided photos and the
 * current time as arguments, so the results do not depend on the real clock. It emits a progress
 * for each period it looks at and a final one without a current period. The in-memory library
 * supplies the photos, and collect runs a scan and returns every progress it saw.
 */
#include "features/quillo/data/library_scanners.h"
#include "support/in_memory_photo_library.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {
// Noon in local time, by default in the middle of the month, keeps a date well away from period
// borders.
QDateTime at(int y, int m, int d = 15)
{
    return QDateTime(QDate(y, m, d), QTime(12, 0), Qt::LocalTime);
}

// Runs a scan to its end. Progress cannot be deduced from the arguments, so callers name both
// types. A failed scan also ends the wait and returns what was seen until then.
template <class Scan, class Progress> QList<Progress> collect(Scan& scan)
{
    QList<Progress> seen;
    bool done = false;
    QObject::connect(&scan, &Scan::progress, [&](const Progress& p) { seen << p; });
    QObject::connect(&scan, &Scan::finished, [&] { done = true; });
    QObject::connect(&scan, &Scan::failed, [&](const QString&) { done = true; });
    scan.start();
    (void)QTest::qWaitFor([&] { return done; }, 10000);
    return seen;
}
} // namespace

TEST(LibraryScanners, YearsFromNowDownTo1990WithRemainingCounts)
{
    InMemoryPhotoLibrary library;
    library.addAsset(at(1985, 6));
    library.addAsset(at(1991, 3));
    library.addAsset(at(2024, 2));
    library.addAsset(at(2024, 7));
    // The first stamp lowers 2024 from 2 to 1 remaining; the one from 1980 is outside the scanned
    // years and changes nothing.
    const QList<DecidedPhotoStamp> stamps = {{QStringLiteral("x"), at(2024, 7)}, {QStringLiteral("y"), at(1980, 1)}};
    LibraryYearScan scan(&library, decidedCounterFor(stamps), at(2025, 3));
    const auto seen = collect<LibraryYearScan, PhotoYearScanProgress>(scan);

    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.first().scanningYear, 2025);
    // One progress per year from 2025 down to 1990, then the final one.
    EXPECT_EQ(seen.size(), 2025 - 1990 + 1 + 1);
    // 2025 down to 1990 makes 36 progresses, and the final one is the 37th, so 1990 is second to
    // last.
    EXPECT_EQ(seen[seen.size() - 2].scanningYear, 1990);
    const PhotoYearScanProgress final = seen.last();
    EXPECT_FALSE(final.scanningYear.has_value());
    // Each entry is year, total, remaining. Years without photos are left out, and so is 1985,
    // which lies before the last scanned year.
    EXPECT_EQ(final.years, (QList<PhotoYear>{{2024, 2, 1}, {1991, 1, 1}}));
}

TEST(LibraryScanners, EmptyLibraryEmitsOneFinalProgress)
{
    InMemoryPhotoLibrary library;
    LibraryYearScan scan(&library, decidedCounterFor({}), at(2025, 3));
    const auto seen = collect<LibraryYearScan, PhotoYearScanProgress>(scan);
    // With no photos the scan goes straight to the final progress instead of stepping through 36
    // years.
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen.first().years.isEmpty());
    EXPECT_FALSE(seen.first().scanningYear.has_value());
}

TEST(LibraryScanners, MonthsStopAtTheCurrentMonthAndFutureYearsAreEmpty)
{
    InMemoryPhotoLibrary library;
    library.addAsset(at(2025, 1));
    library.addAsset(at(2025, 3, 31));
    library.addAsset(at(2025, 5)); // after "now": never counted
    // Now is in April, so January to April are scanned, and the final progress makes five. The
    // photo of 31 March still belongs to March, and its stamp brings that month to 0 remaining.
    LibraryMonthScan current(&library, decidedCounterFor({{QStringLiteral("a"), at(2025, 3, 31)}}), 2025, at(2025, 4));
    const auto seen = collect<LibraryMonthScan, PhotoMonthScanProgress>(current);
    EXPECT_EQ(seen.size(), 4 + 1);
    EXPECT_EQ(seen.last().months, (QList<PhotoMonth>{{1, 1, 1}, {3, 1, 0}}));

    // 2026 has not begun by then, so no month is scanned.
    LibraryMonthScan future(&library, decidedCounterFor({}), 2026, at(2025, 4));
    const auto none = collect<LibraryMonthScan, PhotoMonthScanProgress>(future);
    ASSERT_EQ(none.size(), 1);
    EXPECT_TRUE(none.first().months.isEmpty());
}

TEST(LibraryScanners, DecidedStampsRecomputeOnlyRemaining)
{
    PhotoYearScanProgress years{{{2024, 3, 3}, {2023, 2, 2}}, 2022};
    const QList<DecidedPhotoStamp> stamps = {{QStringLiteral("a"), at(2024, 1, 1)},
        {QStringLiteral("b"), at(2024, 12, 31)}, {QStringLiteral("c"), at(2023, 5)}, {QStringLiteral("d"), at(2023, 6)},
        {QStringLiteral("e"), at(2023, 7)}, {QStringLiteral("f"), at(1999, 1)}};
    const auto applied = applyDecidedToYears(years, stamps);
    // 2024 has two stamps, on its first and last day: 3 - 2 = 1. 2023 has three stamps for two
    // photos and stops at 0 instead of going to -1. The stamp from 1999 matches no entry.
    EXPECT_EQ(applied.years, (QList<PhotoYear>{{2024, 3, 1}, {2023, 2, 0}}));
    EXPECT_EQ(applied.scanningYear, 2022);

    PhotoMonthScanProgress months{{{12, 2, 2}}, std::nullopt};
    // Only the stamp of 31 December 2024 falls in this month: 2 - 1 = 1.
    EXPECT_EQ(applyDecidedToMonths(months, stamps, 2024).months.first().remaining, 1);
    EXPECT_EQ(countDecidedInRange(stamps, at(2024, 1, 1), at(2024, 1, 1)), 0); // end excluded
}

TEST(LibraryScanners, LastOpenedMonthPrefersTheLaterMonthOnTies)
{
    const QDateTime t = at(2025, 1);
    const QMap<QString, QDateTime> opened = {{QStringLiteral("2024-03"), t}, {QStringLiteral("2024-07"), t},
        {QStringLiteral("2024-05"), t.addSecs(-60)}, {QStringLiteral("2023-12"), t.addSecs(60)}};
    // March and July share the newest time in 2024, and the later month wins; May is a minute
    // older. The December entry is newer still but belongs to 2023.
    EXPECT_EQ(lastOpenedMonthInYear(2024, opened), 7);
    EXPECT_EQ(lastOpenedMonthInYear(2023, opened), 12);
    EXPECT_FALSE(lastOpenedMonthInYear(2022, opened).has_value());
    // The month is padded to two digits, matching the keys in the map above.
    EXPECT_EQ(periodMonthKey(2024, 3), QStringLiteral("2024-03"));
}
