/*
 * Tests the photo DAO in three areas: reads that feed sessions and statistics, small edits of one
 * photo, and relinking, which points stored rows at a file's or asset's new place. Relinking
 * touches two tables, since a passed-photo row that shares a photo's path has to move with it. The
 * cases therefore seed photos and passed_photos together, run a plan or a single relink, and
 * inspect both tables afterwards with direct SQL. Refused changes are checked as closely as
 * applied ones, including that they leave the old path in place.
 */
#include "core/database/daos/photo_dao.h"
#include "support/database_fixture.h"

#include <QSignalSpy>

using namespace velmora;
using velmora::testing::await;

namespace {

class PhotoDaoTest : public velmora::testing::DatabaseTest {
protected:
    PhotoDao& dao() { return m_db->photoDao(); }
    // Bypasses the DAO to read the stored path; an id with no row gives an empty string.
    QString pathOf(qint64 id)
    {
        return await(m_db->run([id](SqlConnection& c) {
            QString path;
            c.select(QStringLiteral("SELECT local_path FROM photos WHERE id = ?"), {id},
                [&](const SqlRow& r) { path = r.text(0); });
            return path;
        }));
    }
};

TEST_F(PhotoDaoTest, ReadsForSessionsAndStatistics)
{
    const qint64 written = insertPhoto({}, QStringLiteral("/w.jpg"));
    const qint64 bare = insertPhoto({}, QStringLiteral("/bare.jpg"));
    const qint64 asset = insertPhoto(QStringLiteral("A1"), {});
    // Empty identifiers rather than absent ones, to check that the reads treat the two alike.
    const qint64 emptyAsset = insertPhoto(QStringLiteral(""), QStringLiteral(""));
    (void)insertMeaning(written, QStringLiteral("words"), {});
    (void)insertMeaning(written, QString(), QStringLiteral("happy"));
    (void)insertMeaning(asset, QString(), QStringLiteral("calm"));
    sql(QStringLiteral("UPDATE photos SET taken_at = 100, width = 4, height = 3 WHERE id = ?"), {bare});

    // bare has a path but no meaning, so it does not count as registered; asset has a meaning but
    // no path.
    EXPECT_EQ(await(dao().fetchRegisteredLocalPaths()), QSet<QString>{QStringLiteral("/w.jpg")});
    // Counts photos that have a meaning: written and asset. The two meanings on written must not
    // count it twice.
    EXPECT_EQ(await(dao().countPhotos()), 2);
    // Here a meaning is not required, so bare is listed, while the photo with an empty path is
    // left out.
    const QList<LostPhoto> withPath = await(dao().fetchPhotosWithLocalPath());
    ASSERT_EQ(withPath.size(), 2);
    EXPECT_EQ(withPath[0], (LostPhoto{written, QStringLiteral("/w.jpg"), {}, {}, {}}));
    EXPECT_EQ(withPath[1], (LostPhoto{bare, QStringLiteral("/bare.jpg"), QDateTime::fromSecsSinceEpoch(100), 4, 3}));

    EXPECT_EQ(await(dao().fetchOccupiedAssetIds()), QSet<QString>{QStringLiteral("A1")});
    // The argument excludes that photo's own asset id, so a photo being relinked does not block
    // itself. A1 was the only one, which leaves an empty set.
    EXPECT_TRUE(await(dao().fetchOccupiedAssetIds(asset)).isEmpty());

    EXPECT_TRUE(await(dao().fetchLostAssetPhotosByIds({})).isEmpty());
    // Asked for as emptyAsset, asset, 999 but returned with asset first: the order does not follow
    // the request, and an unknown id is dropped without an error.
    const QList<LostAssetPhoto> lost = await(dao().fetchLostAssetPhotosByIds({emptyAsset, asset, 999}));
    ASSERT_EQ(lost.size(), 2);
    EXPECT_EQ(lost[0].photoId, asset);
    EXPECT_EQ(lost[0].assetId, QStringLiteral("A1"));
    EXPECT_EQ(lost[1].photoId, emptyAsset);
    EXPECT_FALSE(lost[1].assetId.has_value()); // empty identifier given as absent
}

TEST_F(PhotoDaoTest, DecidedAssetStampsPreferMeaningsAndNeedATime)
{
    const qint64 a = insertPhoto(QStringLiteral("A"), {});
    const qint64 noTime = insertPhoto(QStringLiteral("N"), {});
    const qint64 b = insertPhoto(QStringLiteral("B"), {});
    sql(QStringLiteral("UPDATE photos SET taken_at = 10 WHERE id = ?"), {a});
    sql(QStringLiteral("UPDATE photos SET taken_at = 20 WHERE id = ?"), {b});
    (void)insertMeaning(a, QStringLiteral("x"), {});
    (void)insertMeaning(noTime, QStringLiteral("x"), {});
    // b has no meaning: not decided by photos.
    sql(QStringLiteral(
        "INSERT INTO passed_photos (asset_id, taken_at) VALUES ('A', 99), ('P', 30), ('Q', NULL), ('', 5)"));

    const QList<DecidedAssetStamp> stamps = await(dao().fetchDecidedAssetStamps());
    // A takes 10 from its photo and not 99 from the passed row. P comes from passed_photos alone.
    // N and Q have no time, and the passed row with the empty id is ignored.
    EXPECT_EQ(stamps,
        (QList<DecidedAssetStamp>{{QStringLiteral("A"), QDateTime::fromSecsSinceEpoch(10)},
            {QStringLiteral("P"), QDateTime::fromSecsSinceEpoch(30)}}));

    auto watch = dao().watchDecidedAssetStamps();
    QSignalSpy updated(watch.get(), &LiveQueryBase::updated);
    settle();
    ASSERT_EQ(updated.count(), 1);
    (void)insertMeaning(b, QStringLiteral("now decided"), {});
    // The insert changes only meanings, yet the watch has to notice it: B now counts as decided
    // with its taken_at of 20, making three stamps beside A and P.
    settle();
    ASSERT_EQ(updated.count(), 2);
    EXPECT_EQ(watch->value()->size(), 3);
}

TEST_F(PhotoDaoTest, SmallEditsOfTheDetailView)
{
    const qint64 id = insertPhoto({}, QStringLiteral("/a.jpg"));
    await(dao().setDetailLayout(id, DetailLayout::letter));
    // Comparing inside SQL turns the text into 1 or 0, which the integer-returning scalar can
    // read.
    EXPECT_EQ(scalar(QStringLiteral("SELECT detail_layout = 'letter' FROM photos WHERE id = ?"), {id}), 1);
    QList<qint64> rotations;
    // Four quarter turns, so the last one checks the wrap from 270 back to 0 instead of 360.
    for (int i = 0; i < 4; ++i) {
        await(dao().rotatePhotoClockwise(id));
        rotations << scalar(QStringLiteral("SELECT rotation FROM photos WHERE id = ?"), {id});
    }
    EXPECT_EQ(rotations, (QList<qint64>{90, 180, 270, 0}));
}

TEST_F(PhotoDaoTest, ApplyRelinkPlanSkipsTakenPathsAndMovesPassedRows)
{
    const qint64 one = insertPhoto({}, QStringLiteral("/old/1.jpg"));
    const qint64 two = insertPhoto({}, QStringLiteral("/old/2.jpg"));
    // Holds a path that a later match asks for; only its presence in the table matters.
    const qint64 holder = insertPhoto(QStringLiteral("A"), QStringLiteral("/new/taken.jpg"));
    Q_UNUSED(holder);
    sql(QStringLiteral("INSERT INTO passed_photos (local_path) VALUES ('/old/1.jpg'), ('/old/2.jpg'), ('/new/2.jpg')"));

    // An empty plan must give an untouched result, with nothing applied or skipped.
    EXPECT_EQ(await(dao().applyRelinkPlan({})), RelinkApplyResult{});
    const RelinkMatch first{one, QStringLiteral("/old/1.jpg"), QStringLiteral("/new/1.jpg"), RelinkConfidence::certain};
    // Wants the destination that first has just received. It was free when the plan began, so the
    // conflict shows only if earlier matches in the same plan are taken into account.
    const RelinkMatch clash{
        two, QStringLiteral("/old/2.jpg"), QStringLiteral("/new/1.jpg"), RelinkConfidence::probable};
    const RelinkMatch taken{
        two, QStringLiteral("/old/2.jpg"), QStringLiteral("/new/taken.jpg"), RelinkConfidence::certain};
    // The third match for the same photo still succeeds: the two refusals before it changed
    // nothing, so its old path is still valid.
    const RelinkMatch second{
        two, QStringLiteral("/old/2.jpg"), QStringLiteral("/new/2.jpg"), RelinkConfidence::certain};
    const RelinkApplyResult result = await(dao().applyRelinkPlan({first, clash, taken, second}));
    // first and second are applied; the two refused matches are reported in plan order.
    EXPECT_EQ(result.applied, 2);
    EXPECT_EQ(result.skipped, (QList<RelinkMatch>{clash, taken}));
    EXPECT_EQ(pathOf(one), QStringLiteral("/new/1.jpg"));
    EXPECT_EQ(pathOf(two), QStringLiteral("/new/2.jpg"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM photos WHERE relinked_at IS NOT NULL")), 2);
    // /old/1 moved to /new/1; /old/2 dropped because /new/2 was already passed.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM passed_photos WHERE local_path = '/new/1.jpg'")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM passed_photos WHERE local_path LIKE '/old/%'")), 0);
    // Three rows were seeded and one was merged away, leaving /new/1.jpg and /new/2.jpg.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM passed_photos")), 2);
}

// Photos passed for later that have no photo row are re-pointed by their own
// matches in the same transaction: moved, merged into a pass already at the
// new place, left where a memory holds the file, left when changed since the
// plan was made. A pass sharing a photo's path moves with that photo.
TEST_F(PhotoDaoTest, ApplyRelinkPlanRepointsPassedPhotos)
{
    // Shares its path with a passed row seeded below, which has to follow when this photo is
    // relinked.
    const qint64 photo = insertPhoto({}, QStringLiteral("/old/p.jpg"));
    (void)insertPhoto({}, QStringLiteral("/new/memory.jpg"));
    sql(QStringLiteral(
        "INSERT INTO passed_photos (local_path, taken_at) VALUES ('/old/a.jpg', 100), ('/old/b.jpg', NULL), "
        "('/new/b.jpg', NULL), ('/old/d.jpg', NULL), ('/old/e.jpg', NULL), ('/old/p.jpg', NULL)"));
    sql(QStringLiteral("INSERT INTO passed_photos (asset_id, local_path) VALUES ('A', '/old/asset.jpg')"));
    // Looks the id up at the moment of the call, so the matches must be built before the plan
    // changes the paths.
    const auto passedId = [&](const char* path) {
        return scalar(QStringLiteral("SELECT id FROM passed_photos WHERE local_path = ?"), {QString::fromUtf8(path)});
    };
    const auto match = [&](const char* oldPath, const char* newPath) {
        return RelinkMatch{passedId(oldPath), QString::fromUtf8(oldPath), QString::fromUtf8(newPath),
            RelinkConfidence::certain, RelinkKind::passed};
    };

    QList<qint64> listed;
    // Lists passed rows keyed by path that no photo row shares. /old/p.jpg is missing because a
    // photo has it, and /old/asset.jpg because it has an asset id.
    for (const LostPhoto& lost : await(dao().fetchPassedPhotosWithLocalPath())) {
        EXPECT_EQ(lost.kind, RelinkKind::passed);
        // Passed rows supply no dimensions, so a lost photo of this kind must leave both unset.
        EXPECT_FALSE(lost.width || lost.height);
        listed.append(lost.photoId);
    }
    EXPECT_EQ(listed,
        (QList<qint64>{passedId("/old/a.jpg"), passedId("/old/b.jpg"), passedId("/new/b.jpg"), passedId("/old/d.jpg"),
            passedId("/old/e.jpg")}));

    const RelinkMatch moved = match("/old/a.jpg", "/new/a.jpg");
    const RelinkMatch merged = match("/old/b.jpg", "/new/b.jpg");
    // The destination belongs to a photo row. That photo has no meaning, yet its row alone is
    // enough to refuse the match.
    const RelinkMatch memory = match("/old/d.jpg", "/new/memory.jpg");
    RelinkMatch stale = match("/old/e.jpg", "/new/e.jpg");
    // The id still points at the row for /old/e.jpg, but the expected old path no longer agrees
    // with it, as if the row had changed after planning.
    stale.oldPath = QStringLiteral("/old/elsewhere.jpg");
    const RelinkMatch photoMatch{
        photo, QStringLiteral("/old/p.jpg"), QStringLiteral("/new/p.jpg"), RelinkConfidence::certain};
    const RelinkApplyResult result = await(dao().applyRelinkPlan({photoMatch, moved, merged, memory, stale}));
    // Counts photoMatch, moved and merged. The pass that follows photoMatch to /new/p.jpg adds
    // nothing to either number, since it had no match of its own.
    EXPECT_EQ(result.applied, 3);
    EXPECT_EQ(result.appliedPassed, 2);
    // Only the occupied destination is reported. The stale match is neither applied nor listed as
    // skipped.
    EXPECT_EQ(result.skipped, QList<RelinkMatch>{memory});
    const auto passedAt = [&](const char* path) {
        return scalar(
            QStringLiteral("SELECT COUNT(*) FROM passed_photos WHERE local_path = ?"), {QString::fromUtf8(path)});
    };
    EXPECT_EQ(passedAt("/new/a.jpg"), 1);
    // Read by the original id, which shows that the row itself was moved and kept its taken_at of
    // 100.
    EXPECT_EQ(scalar(QStringLiteral("SELECT taken_at FROM passed_photos WHERE id = ?"), {moved.photoId}), 100);
    // The merge removes the pass at the old path and keeps the single one already at the new path.
    EXPECT_EQ(passedAt("/old/b.jpg"), 0);
    EXPECT_EQ(passedAt("/new/b.jpg"), 1);
    EXPECT_EQ(passedAt("/old/d.jpg"), 1);
    EXPECT_EQ(passedAt("/old/e.jpg"), 1);
    EXPECT_EQ(passedAt("/new/p.jpg"), 1);
    EXPECT_EQ(passedAt("/old/asset.jpg"), 1);
}

TEST_F(PhotoDaoTest, ApplyRelinkPlanIsAllOrNothing)
{
    const qint64 one = insertPhoto({}, QStringLiteral("/old/1.jpg"));
    // The second update fails after the first was applied.
    sql(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE OF local_path ON photos "
                       "WHEN NEW.local_path = '/boom.jpg' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const qint64 two = insertPhoto({}, QStringLiteral("/old/2.jpg"));
    sql(QStringLiteral("INSERT INTO passed_photos (local_path) VALUES ('/old/3.jpg')"));
    // No WHERE is needed, as the table holds just the row inserted above.
    const qint64 three = scalar(QStringLiteral("SELECT id FROM passed_photos"));
    // Mixes both kinds of match and puts the refused one last, so a partial result would be
    // visible in either table.
    EXPECT_THROW(await(dao().applyRelinkPlan(
                     {{one, QStringLiteral("/old/1.jpg"), QStringLiteral("/new/1.jpg"), RelinkConfidence::certain},
                         {three, QStringLiteral("/old/3.jpg"), QStringLiteral("/new/3.jpg"), RelinkConfidence::certain,
                             RelinkKind::passed},
                         {two, QStringLiteral("/old/2.jpg"), QStringLiteral("/boom.jpg"), RelinkConfidence::certain}})),
        SqlError);
    EXPECT_EQ(pathOf(one), QStringLiteral("/old/1.jpg"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM passed_photos WHERE local_path = '/old/3.jpg'")), 1);
}

TEST_F(PhotoDaoTest, RelinkLocalPathOutcomes)
{
    const qint64 id = insertPhoto({}, QStringLiteral("/old.jpg"));
    (void)insertPhoto(QStringLiteral("other"), QStringLiteral("/held.jpg"));
    sql(QStringLiteral("INSERT INTO passed_photos (local_path) VALUES ('/old.jpg')"));

    // The arguments are the photo id, the new path and the path the caller believes is stored. An
    // empty destination is refused even though the expected path is right.
    EXPECT_EQ(
        await(dao().relinkLocalPath(id, QString(), QStringLiteral("/old.jpg"))), RelinkWriteResult::noDestination);
    // Another photo already has this path; the refusal protects that photo's link.
    EXPECT_EQ(await(dao().relinkLocalPath(id, QStringLiteral("/held.jpg"), QStringLiteral("/old.jpg"))),
        RelinkWriteResult::destinationTaken);
    // The stored path is /old.jpg, so a caller expecting /stale.jpg is working from outdated data
    // and must not overwrite it.
    EXPECT_EQ(await(dao().relinkLocalPath(id, QStringLiteral("/new.jpg"), QStringLiteral("/stale.jpg"))),
        RelinkWriteResult::sourceMoved);
    // Leaving out the expected path means "this photo has none", which is wrong here.
    EXPECT_EQ(
        await(dao().relinkLocalPath(id, QStringLiteral("/new.jpg"))), RelinkWriteResult::sourceMoved); // has a path
    // After four refusals the stored path must be unchanged, or the successful call below would
    // fail on its expected path.
    EXPECT_EQ(pathOf(id), QStringLiteral("/old.jpg"));

    EXPECT_EQ(await(dao().relinkLocalPath(id, QStringLiteral("/new.jpg"), QStringLiteral("/old.jpg"))),
        RelinkWriteResult::linked);
    EXPECT_EQ(pathOf(id), QStringLiteral("/new.jpg"));
    // The passed row that shared /old.jpg moved along with the photo.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM passed_photos WHERE local_path = '/new.jpg'")), 1);

    // The counterpart to the refusal above: this photo really has no path, so omitting the
    // expected one is correct and the link is made.
    const qint64 pathless = insertPhoto(QStringLiteral("A9"), QString());
    EXPECT_EQ(await(dao().relinkLocalPath(pathless, QStringLiteral("/found.jpg"))), RelinkWriteResult::linked);
}

// Applies the rules of the path version to asset ids: destination present, not held by another
// photo, and the current id as expected.
TEST_F(PhotoDaoTest, RelinkAssetIdOutcomes)
{
    const qint64 id = insertPhoto(QStringLiteral("old"), {});
    (void)insertPhoto(QStringLiteral("held"), {});
    const qint64 noAsset = insertPhoto(QString(), QStringLiteral("/x.jpg"));

    EXPECT_EQ(await(dao().relinkAssetId(id, QString())), RelinkWriteResult::noDestination);
    EXPECT_EQ(await(dao().relinkAssetId(id, QStringLiteral("held"), QStringLiteral("old"))),
        RelinkWriteResult::destinationTaken);
    EXPECT_EQ(
        await(dao().relinkAssetId(id, QStringLiteral("new"), QStringLiteral("stale"))), RelinkWriteResult::sourceMoved);
    EXPECT_EQ(await(dao().relinkAssetId(id, QStringLiteral("new"), QStringLiteral("old"))), RelinkWriteResult::linked);
    // noAsset has no asset id, so the call without an expected one succeeds; its local path plays
    // no part in the check.
    EXPECT_EQ(await(dao().relinkAssetId(noAsset, QStringLiteral("fresh"))), RelinkWriteResult::linked);
    // "old" has been replaced by "new", and the refused calls left "held" with its photo.
    EXPECT_EQ(await(dao().fetchOccupiedAssetIds()),
        (QSet<QString>{QStringLiteral("new"), QStringLiteral("held"), QStringLiteral("fresh")}));
}

} // namespace
