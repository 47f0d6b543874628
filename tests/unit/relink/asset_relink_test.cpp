/*
 * Covers finding a library image again for a photo whose asset identifier no longer leads
 * anywhere. The work is tested in three steps: matching candidates to lost photos in memory,
 * gathering candidates page by page, and the service that joins both with the permission check and
 * the database. The service first prepares a plan and writes nothing; a separate apply call then
 * changes the row, and only if the row and the chosen image are still free to be joined.
 */
#include "core/relink/asset_relink.h"
#include "support/database_fixture.h"
#include "support/in_memory_photo_library.h"

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// The time has no milliseconds, so it survives being stored in taken_at as whole seconds.
const QDateTime kTaken = QDateTime(QDate(2023, 8, 1), QTime(15, 0), Qt::UTC);

// The default size equals that of the lost photo used in the plan test, so a candidate differs
// only in what its test names.
AssetCandidate candidate(const char* id, qint64 msFromTaken, int w = 4032, int h = 3024)
{
    return {QString::fromLatin1(id), kTaken.addMSecs(msFromTaken), w, h};
}

QStringList idsOf(const AssetRelinkOption& option)
{
    QStringList ids;
    for (const AssetCandidate& c : option.candidates)
        ids.append(c.assetId);
    return ids;
}

// The list is taken by value so that the coroutine holds its own copy and does not depend on the
// local list of the lambda that calls it.
QCoro::Task<QList<PhotoAsset>> pageOf(QList<PhotoAsset> assets)
{
    co_return assets;
}

class AssetRelinkTest : public DatabaseTest {};

} // namespace

// Within 2.0 s and of the same size (turned counts), nearest first and then
// by identifier; never an image another photo holds.
TEST(AssetRelinkPlan, OffersImagesOfTheSameMomentAndSize)
{
    const LostAssetPhoto photo{1, QStringLiteral("old"), kTaken, 4032, 3024};
    // "far" misses the window by one millisecond and "edge" sits exactly on it. "a" and "b" are
    // both 500 ms away, so the identifier decides between them. "taken" would be the best match at
    // 0 ms but is in use, and "small" and "empty" fail on size. That leaves distances of 10, 500,
    // 500 and 2000.
    const QList<AssetCandidate> candidates{candidate("far", 2001), candidate("edge", -2000), candidate("b", 500),
        candidate("a", -500), candidate("turned", 10, 3024, 4032), candidate("small", 0, 640, 480),
        candidate("taken", 0), candidate("empty", 0, 0, 0)};
    const AssetRelinkPlan plan = buildAssetRelinkPlan(candidates, {photo}, {QStringLiteral("taken")});
    ASSERT_EQ(plan.options.size(), 1);
    EXPECT_EQ(idsOf(plan.options.first()), (QStringList{"turned", "a", "b", "edge"}));

    // No time or no size: nothing to go by.
    const LostAssetPhoto noTime{2, {}, std::nullopt, 4032, 3024};
    // One missing side is enough to rule a photo out, even with the height known.
    const LostAssetPhoto noSize{3, {}, kTaken, std::nullopt, 3024};
    EXPECT_TRUE(buildAssetRelinkPlan(candidates, {noTime, noSize}, {}).options.isEmpty());
}

TEST(AssetRelinkCandidates, WalksPagesOnceEachUntilAShortOne)
{
    QList<int> asked;
    const auto candidates = await(collectRelinkCandidates([&asked](int page, int size) {
        asked.append(page);
        QList<PhotoAsset> assets;
        // Pages 0 and 1 are filled to the requested size and page 2 has three images. That short
        // page must end the walk, so page 3 is never asked for.
        const int count = page < 2 ? size : 3;
        for (int i = 0; i < count; ++i) {
            // Page 1 repeats page 0's first image; the third page is short.
            const int n = page == 1 && i == 0 ? 0 : page * size + i;
            // The second image of each page is turned by 90 degrees. Its candidate must carry the
            // sides as displayed, 3024 by 4032, which is checked at index 1.
            assets.append({QStringLiteral("id%1").arg(n), kTaken, kTaken, 4032, 3024, i == 1 ? 90 : 0});
        }
        return pageOf(assets);
    }));
    EXPECT_EQ(asked, (QList<int>{0, 1, 2}));
    // The pages hold 500 images. Page 1 loses its repeated first image, hence 499, and the total
    // is 1002.
    EXPECT_EQ(candidates.size(), 500 + 499 + 3);
    EXPECT_EQ(QSize(candidates.at(1).width, candidates.at(1).height), QSize(3024, 4032));
}

// The service over the in-memory library: permission, a photo without a
// time, and a plan; choosing an image another memory took meanwhile keeps
// the photo as it was.
TEST_F(AssetRelinkTest, PreparesAndAppliesOverTheLibrary)
{
    using Kind = AssetRelinkOutcome::Kind;
    InMemoryPhotoLibrary library;
    library.addAlbum(
        {QStringLiteral("all"), QStringLiteral("All"), PhotoAlbumSubtype::SmartAlbumUserLibrary, 209, true}, {});
    const QString match = library.addAsset(kTaken.addMSecs(800));
    library.addAsset(kTaken.addDays(3));
    // At 300 ms this image is nearer than the match at 800 ms, but a photo row inserted below
    // holds it, so the plan must leave it out.
    const QString other = library.addAsset(kTaken.addMSecs(-300));
    AssetRelinkService service(*m_db, &library);

    const qint64 photo = insertPhoto(QStringLiteral("gone"), QString());
    sql(QStringLiteral("UPDATE photos SET taken_at = ?, width = 4032, height = 3024 WHERE id = ?"),
        {kTaken.toSecsSinceEpoch(), photo});
    const qint64 undated = insertPhoto(QStringLiteral("gone2"), QString());
    (void)insertPhoto(other, QString());

    // With limited access the library shows just a selection of images, so a search could miss the
    // right one. The service asks for full access before it looks.
    library.permission = PhotoPermissionState::Limited;
    EXPECT_EQ(await(service.prepareOne(photo)).kind, Kind::NeedsFullAccess);
    library.permission = PhotoPermissionState::Authorized;
    EXPECT_EQ(await(service.prepareOne(undated)).kind, Kind::NoClue);
    // No row has this id, which is reported as nothing lost and not as an error.
    EXPECT_EQ(await(service.prepareOne(9999)).kind, Kind::NothingLost);

    const AssetRelinkOutcome ready = await(service.prepareOne(photo));
    ASSERT_EQ(ready.kind, Kind::PlanReady);
    ASSERT_EQ(ready.plan.options.size(), 1);
    EXPECT_EQ(idsOf(ready.plan.options.first()), QStringList{match});

    // The last argument is the identifier the row is expected to hold still. The first two calls
    // must leave the row alone: the third passes "gone" again and succeeds only if neither of them
    // changed it.
    EXPECT_EQ(await(service.apply(photo, other, QStringLiteral("gone"))), RelinkWriteResult::destinationTaken);
    EXPECT_EQ(await(service.apply(photo, match, QStringLiteral("changed"))), RelinkWriteResult::sourceMoved);
    EXPECT_EQ(await(service.apply(photo, match, QStringLiteral("gone"))), RelinkWriteResult::linked);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM photos WHERE id = ? AND asset_id = ?"), {photo, match}), 1);
}
