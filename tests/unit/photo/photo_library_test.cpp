/*
 * Checks how creation dates become filter texts and search windows, and how the query helpers
 * count photos, find the oldest one and pick an album. The range and relink tests compare pure
 * results, with no library involved. The helper tests fill an in-memory library, wait for each
 * answer, then read the query that the library recorded last, so both the result and the question
 * asked are pinned down. That makes order matter: a recorded query has to be read before the next
 * call adds another. The last tests cover the fallback date of an asset and the signal of the
 * access scope.
 */
#include "core/photo/photo_library_access_scope.h"
#include "core/photo/photo_library_queries.h"
#include "support/in_memory_photo_library.h"
#include "support/test_async.h"

#include "core/utils/app_error.h"
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {
QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}
QDateTime localDay(int y, int mo, int d)
{
    // Midnight in the zone of the machine, so tests built on it have to hold in whatever zone they
    // run.
    return QDateTime(QDate(y, mo, d), QTime(0, 0), Qt::LocalTime);
}

// The two numbers of a filter text.
QPair<double, double> bounds(const QString& where)
{
    // The pattern needs a decimal point and accepts a minus sign, since dates before 2001 give
    // negative numbers. Matches come in text order, so the start is read first and the end second.
    static const QRegularExpression number(QStringLiteral(R"(CAST\((-?\d+\.\d+), "NSDate"\))"));
    auto it = number.globalMatch(where);
    const double a = it.next().captured(1).toDouble();
    const double b = it.next().captured(1).toDouble();
    return {a, b};
}
} // namespace

TEST(TakenAtRangeWhere, ExactText)
{
    // Seconds are counted from 2001-01-01 UTC, so that instant gives 0 and 1 s 500 ms later gives
    // 1.5. The start is inclusive and the end exclusive.
    EXPECT_EQ(takenAtRangeWhere(utc(2001, 1, 1), utc(2001, 1, 1, 0, 0, 1, 500)),
        QStringLiteral("(creationDate >= CAST(0.000000, \"NSDate\") AND creationDate < CAST(1.500000, \"NSDate\"))"));
    // 2024-01-01 lies 8400 days after 2001-01-01, and 8400 x 86400 = 725760000.
    EXPECT_EQ(takenAtRangeWhere(utc(1970, 1, 1), utc(2024, 1, 1)),
        QStringLiteral("(creationDate >= CAST(-978307200.000000, \"NSDate\") AND creationDate < CAST(725760000.000000, "
                       "\"NSDate\"))"));
    // Before 1970 (and before 2001) the millisecond is never rounded toward zero.
    EXPECT_EQ(takenAtRangeWhere(utc(1969, 12, 31, 23, 59, 59, 999), utc(2000, 12, 31, 23, 59, 59, 1)),
        QStringLiteral(
            "(creationDate >= CAST(-978307200.001000, \"NSDate\") AND creationDate < CAST(-0.999000, \"NSDate\"))"));
    // The filter carries the same text and asks for no order of its own.
    EXPECT_EQ(takenAtRangeFilter(utc(2001, 1, 1), utc(2002, 1, 1)).where,
        takenAtRangeWhere(utc(2001, 1, 1), utc(2002, 1, 1)));
    EXPECT_TRUE(takenAtRangeFilter(utc(2001, 1, 1), utc(2002, 1, 1)).orderBy.isEmpty());
}

TEST(TakenAtRangeWhere, LeapYearInLocalTime)
{
    // 2024 has 366 days, and 366 x 86400 = 31622400. Both ends are midnights on 1 January, so a
    // summer time shift within the year cancels out.
    const auto [start, end] = bounds(takenAtRangeWhere(localDay(2024, 1, 1), localDay(2025, 1, 1)));
    EXPECT_EQ(QString::number(end - start, 'f', 6), QStringLiteral("31622400.000000"));
}

TEST(AssetRelinkCreateTimeCond, WindowAroundDates)
{
    // Without dates there is nothing to centre a window on, so the result is empty rather than an
    // unbounded window.
    EXPECT_FALSE(assetRelinkCreateTimeCond({}));
    const QDateTime one = localDay(2023, 6, 15);
    const auto single = assetRelinkCreateTimeCond({one});
    ASSERT_TRUE(single);
    EXPECT_EQ(single->min.daysTo(single->max), 62);
    EXPECT_EQ(single->min.daysTo(one), 31);
    // The dates are deliberately unsorted, with the earliest in the middle: the window has to run
    // from the smallest minus 31 days (2021-01-01) to the largest plus 31 days (2023-07-16).
    const auto spread = assetRelinkCreateTimeCond({localDay(2023, 6, 15), localDay(2021, 2, 1), localDay(2022, 1, 1)});
    EXPECT_EQ(spread->min, localDay(2021, 2, 1).addDays(-31));
    EXPECT_EQ(spread->max, localDay(2023, 6, 15).addDays(31));
}

TEST(PhotoLibraryHelpers, CountAndOldestHonourTheFilter)
{
    InMemoryPhotoLibrary library;
    // One millisecond before the range starts, so it must not count; the next asset sits exactly
    // on the start and must.
    library.addAsset(utc(2023, 12, 31, 23, 59, 59, 999));
    library.addAsset(utc(2024, 1, 1));
    library.addAsset(utc(2024, 6, 1));
    library.addAsset(utc(2025, 1, 1)); // end excluded
    // Older than all the others, so the oldest-date check below would return 2019 if hidden assets
    // slipped in.
    library.addAsset(utc(2019, 3, 3), {}, 1, 1, 0, /*hidden=*/true);
    EXPECT_EQ(await(countPhotosInRange(&library, utc(2024, 1, 1), utc(2025, 1, 1))), 2);
    EXPECT_EQ(library.countConditions.last(), takenAtRangeWhere(utc(2024, 1, 1), utc(2025, 1, 1)));

    // Hidden assets are left out of the oldest-date query.
    EXPECT_EQ(await(findOldestPhotoDate(&library)), utc(2023, 12, 31, 23, 59, 59, 999));
    const AssetQuery& asked = library.assetQueries.last();
    EXPECT_TRUE(asked.condition.isEmpty());
    EXPECT_EQ(asked.orderBy, QStringLiteral("creationDate"));
    EXPECT_TRUE(asked.ascending);
    EXPECT_FALSE(asked.withTitles);
    EXPECT_FALSE(asked.withPathModified);
    EXPECT_FALSE(asked.includeHidden);
    // Ascending order puts the oldest asset at index 0, so a range of 0 to 1 is enough and the
    // rest need not be listed.
    EXPECT_EQ(asked.start, 0);
    EXPECT_EQ(asked.end, 1);

    InMemoryPhotoLibrary empty;
    EXPECT_FALSE(await(findOldestPhotoDate(&empty)));
    EXPECT_EQ(await(countPhotosInRange(&empty, utc(2024, 1, 1), utc(2025, 1, 1))), 0);
}

TEST(PhotoLibraryHelpers, AllPhotosAlbumSearch)
{
    const PhotoAlbum all{
        QStringLiteral("all"), QStringLiteral("Recents"), PhotoAlbumSubtype::SmartAlbumUserLibrary, 209, true};
    const PhotoAlbum trip{QStringLiteral("trip"), QStringLiteral("Trip"), PhotoAlbumSubtype::Regular, 2, false};
    // Same subtype as the first album but without its final flag, which lets the fallback by
    // subtype be tested apart from the search for the all-photos album.
    const PhotoAlbum library{
        QStringLiteral("lib"), QStringLiteral("Library"), PhotoAlbumSubtype::SmartAlbumUserLibrary, 209, false};

    InMemoryPhotoLibrary photos;
    photos.addAlbum(all, {});
    photos.addAlbum(trip, {});
    const QString a = photos.addAsset(utc(2022, 5, 5));
    // Index 1 is the trip album, following the order of the addAlbum calls.
    photos.albums[1].assetIds << a;
    EXPECT_EQ(await(loadAllPhotosAlbum(&photos, std::nullopt)), all);
    EXPECT_TRUE(photos.albumQueries.last().onlyAll);

    // No all-photos album: the user library among every album wins over the first.
    InMemoryPhotoLibrary noAll;
    noAll.addAlbum(trip, {});
    // Added after the trip album on purpose: if the fallback simply took the first album, the
    // check below would fail.
    noAll.addAlbum(library, {});
    const QString b = noAll.addAsset(utc(2022, 5, 5));
    noAll.albums[0].assetIds << b;
    noAll.albums[1].assetIds << b;
    EXPECT_EQ(await(loadAllPhotosAlbum(&noAll, std::nullopt)), library);
    EXPECT_FALSE(noAll.albumQueries.last().onlyAll);
    // Removes the user library album, leaving the trip album as the first and only choice.
    noAll.albums.removeLast();
    EXPECT_EQ(await(loadAllPhotosAlbum(&noAll, std::nullopt)), trip);

    // The window applies to both listings; an empty result is none.
    const CreationTimeWindow window{utc(2010, 1, 1), utc(2011, 1, 1)};
    // The only asset dates from 2022, outside this window, so no album is left to return.
    EXPECT_FALSE(await(loadAllPhotosAlbum(&photos, window)));
    EXPECT_EQ(photos.albumQueries.last().createTime, window);

    // For relink: none without dates, else the window around them.
    EXPECT_FALSE(await(loadPhotosAlbumForRelink(&photos, {})));
    // 31 days before 2022-06-01 is 2022-05-01, so the asset of 2022-05-05 falls inside the window.
    EXPECT_EQ(await(loadPhotosAlbumForRelink(&photos, {utc(2022, 6, 1)})), all);
    EXPECT_EQ(photos.albumQueries.last().createTime, assetRelinkCreateTimeCond({utc(2022, 6, 1)}));
    // Here the window opens on 2022-07-01, after the asset, so nothing is found.
    EXPECT_FALSE(await(loadPhotosAlbumForRelink(&photos, {utc(2022, 8, 1)})));
}

TEST(PhotoLibraryHelpers, ServiceErrorsReachTheCaller)
{
    InMemoryPhotoLibrary library;
    EXPECT_THROW(await(library.countImageAssets(QStringLiteral("mediaType == 1"))), ArgumentError);
}

TEST(ResolveAssetTakenAt, CreationDateUnlessImplausible)
{
    PhotoAsset asset{QStringLiteral("x"), utc(2020, 2, 2), utc(2021, 1, 1), 1, 1, 0};
    EXPECT_EQ(resolveAssetTakenAt(asset), utc(2020, 2, 2));
    // The Unix epoch itself counts as implausible, so the second date of the asset is used; an
    // invalid date below takes the same path.
    asset.createDateTime = utc(1970, 1, 1);
    EXPECT_EQ(resolveAssetTakenAt(asset), utc(2021, 1, 1));
    asset.createDateTime = QDateTime();
    EXPECT_EQ(resolveAssetTakenAt(asset), utc(2021, 1, 1));
}

TEST(PhotoLibraryAccess, NotRestrictedOnTheDesktop)
{
    EXPECT_FALSE(await(photoLibraryAccessProvider()));
    PhotoLibraryAccessScope scope;
    EXPECT_FALSE(scope.restricted());
    // A null scope reads as unrestricted, so callers without one need no check of their own.
    EXPECT_FALSE(PhotoLibraryAccessScope::restrictedOf(nullptr));

    int changes = 0;
    QObject::connect(&scope, &PhotoLibraryAccessScope::restrictedChanged, [&] { ++changes; });
    scope.setAccess(PhotoLibraryAccess::Full);
    EXPECT_EQ(changes, 0);
    scope.setAccess(PhotoLibraryAccess::Limited);
    // Limited and Denied both count as restricted, so this second call leaves the flag as it is
    // and emits nothing.
    scope.setAccess(PhotoLibraryAccess::Denied);
    EXPECT_TRUE(PhotoLibraryAccessScope::restrictedOf(&scope));
    EXPECT_EQ(changes, 1); // only when the flag flips
    // Clearing the access lifts the restriction, which is the second flip and the second signal.
    scope.setAccess(std::nullopt);
    EXPECT_FALSE(scope.restricted());
    EXPECT_EQ(changes, 2);

    InMemoryPhotoLibrary library;
    await(openPhotoSettings(&library));
    EXPECT_EQ(library.settingsOpened, 1);
}
