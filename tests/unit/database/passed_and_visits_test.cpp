/*
 * Checks how passed photos, the last folder path and month visits are stored, using awaited DAO
 * calls, live queries and raw SQL on the fixture's database. A passed photo is found by a source
 * key, either an asset id or a local path, and passing it again updates its row. Month reads go by
 * taken_at and fall back to passed_at. Live queries answer asynchronously, so the tests settle
 * before they read value(). Raw updates set times back to 100 so that a later write shows as a
 * larger time.
 */
#include "core/database/daos/passed_photos_dao.h"
#include "core/database/daos/period_visit_dao.h"
#include "core/files/photo_source_key.h"
#include "support/database_fixture.h"

#include <QSignalSpy>

using namespace velmora;
using velmora::testing::await;

namespace {

QDateTime local(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

class PassedPhotosDaoTest : public velmora::testing::DatabaseTest {
protected:
    PassedPhotosDao& dao() { return m_db->passedPhotosDao(); }
    // Reads the table directly, so all stored columns can be checked without relying on the DAO's
    // own reads. An id without a row gives a default PassedPhoto, not an error.
    PassedPhoto row(qint64 id)
    {
        return await(m_db->run([id](SqlConnection& c) {
            PassedPhoto p;
            c.select(
                QStringLiteral(
                    "SELECT id, asset_id, local_path, taken_at, passed_at, created_at FROM passed_photos WHERE id = ?"),
                {id}, [&](const SqlRow& r) {
                    // Filled by position: the column order in the SELECT, the indexes here and the
                    // field order of PassedPhoto must change together.
                    p = {r.integer(0), r.optText(1), r.optText(2), r.optTime(3), r.time(4), r.time(5)};
                });
            return p;
        }));
    }
};

TEST_F(PassedPhotosDaoTest, PassingTwiceKeepsOneRowAndReplacesTakenAt)
{
    const LocalPathSourceKey key{QStringLiteral("/a.jpg")};
    await(dao().passPhoto(key, local(2024, 1, 2)));
    // Backdates both times, so the second pass reveals which of them it rewrites: passed_at moves
    // on, created_at stays at 100.
    sql(QStringLiteral("UPDATE passed_photos SET passed_at = 100, created_at = 100"));
    await(dao().passPhoto(key)); // no taken-at this time: it is cleared
    ASSERT_EQ(await(dao().countPassed()), 1);
    const PassedPhoto passed = row(1);
    EXPECT_FALSE(passed.takenAt.has_value());
    EXPECT_GT(passed.passedAt, QDateTime::fromSecsSinceEpoch(100));
    EXPECT_EQ(passed.createdAt, QDateTime::fromSecsSinceEpoch(100));
    EXPECT_EQ(passed.localPath, QStringLiteral("/a.jpg"));
    EXPECT_FALSE(passed.assetId.has_value());

    await(dao().passPhoto(AssetSourceKey{QStringLiteral("A")}, local(2024, 1, 3)));
    // The new key lands in row 2, next to the single row that the two earlier passes share.
    EXPECT_EQ(row(2).assetId, QStringLiteral("A"));
    EXPECT_FALSE(row(2).localPath.has_value());
}

TEST_F(PassedPhotosDaoTest, KeysMatchOnlyTheirOwnKind)
{
    // A row carrying an asset id with the path text in local_path.
    sql(QStringLiteral("INSERT INTO passed_photos (asset_id, local_path) VALUES ('A', '/same.jpg')"));
    // The existing row has the same path but also an asset id, so a path key must not match it and
    // a second row is made.
    await(dao().passPhoto(LocalPathSourceKey{QStringLiteral("/same.jpg")}));
    EXPECT_EQ(await(dao().countPassed()), 2);
    // "A" exists only as an asset id, so a path key with that text removes nothing.
    await(dao().unpassPhoto(LocalPathSourceKey{QStringLiteral("A")}));
    EXPECT_EQ(await(dao().countPassed()), 2);
    await(dao().unpassPhoto(LocalPathSourceKey{QStringLiteral("/same.jpg")}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM passed_photos WHERE asset_id = 'A'")), 1);
    EXPECT_EQ(await(dao().countPassed()), 1);
    await(dao().unpassPhoto(AssetSourceKey{QStringLiteral("A")}));
    EXPECT_EQ(await(dao().countPassed()), 0);
}

TEST_F(PassedPhotosDaoTest, ReadsByMonthAndSummaries)
{
    const auto secs = [](const QDateTime& t) { return t.toSecsSinceEpoch(); };
    // taken in January; passed in January without taken_at (31 Jan 23:59); taken in Feb but passed in Jan;
    // taken in December of the previous year.
    sql(QStringLiteral("INSERT INTO passed_photos (local_path, taken_at, passed_at) VALUES (?, ?, ?)"),
        {QStringLiteral("/jan.jpg"), secs(local(2024, 1, 15)), secs(local(2024, 3, 1))});
    sql(QStringLiteral("INSERT INTO passed_photos (local_path, taken_at, passed_at) VALUES (?, NULL, ?)"),
        {QStringLiteral("/late.jpg"), secs(local(2024, 1, 31, 23, 59))});
    sql(QStringLiteral("INSERT INTO passed_photos (asset_id, taken_at, passed_at) VALUES (?, ?, ?)"),
        {QStringLiteral("F"), secs(local(2024, 2, 1)), secs(local(2024, 1, 10))});
    sql(QStringLiteral("INSERT INTO passed_photos (asset_id, taken_at, passed_at) VALUES (?, ?, ?)"),
        {QStringLiteral("D"), secs(local(2023, 12, 31, 23, 59)), secs(local(2024, 1, 1))});

    // F was passed in January but taken on 1 February, and D was passed on 1 January but taken in
    // December; taken_at decides, so neither is here. The undated photo counts by its passed_at,
    // one minute before the month ends.
    const QList<PassedPhotoSnapshot> january = await(dao().fetchPassedPhotosByMonth(2024, 1));
    ASSERT_EQ(january.size(), 2);
    EXPECT_EQ(january[0].localPath, QStringLiteral("/jan.jpg")); // newest passed_at first
    EXPECT_EQ(january[1].localPath, QStringLiteral("/late.jpg"));
    const QList<PassedPhotoSnapshot> december = await(dao().fetchPassedPhotosByMonth(2023, 12));
    ASSERT_EQ(december.size(), 1);
    EXPECT_EQ(december[0].assetId, QStringLiteral("D"));
    EXPECT_THROW(await(dao().fetchPassedPhotosByMonth(2024, 13)), ArgumentError);

    // The order is by passed_at, newest first: 1 March, 31 January, 10 January, 1 January.
    const QList<PassedPhotoSnapshot> all = await(dao().fetchPassedPhotos());
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all[0].localPath, QStringLiteral("/jan.jpg"));
    EXPECT_EQ(all[3].assetId, QStringLiteral("D"));
    // Rows known only by an asset id add nothing to this set.
    EXPECT_EQ(
        await(dao().fetchPassedLocalPaths()), (QSet<QString>{QStringLiteral("/jan.jpg"), QStringLiteral("/late.jpg")}));

    auto summaries = dao().watchPassedMonthSummaries();
    QSignalSpy updated(summaries.get(), &LiveQueryBase::updated);
    settle();
    ASSERT_EQ(updated.count(), 1);
    // Each entry is year, month and count. January's 2 are the photo taken then and the undated
    // one passed then.
    EXPECT_EQ(*summaries->value(), (QList<PassedPhotoMonthSummary>{{2024, 2, 1}, {2024, 1, 2}, {2023, 12, 1}}));
    await(dao().unpassPhoto(AssetSourceKey{QStringLiteral("F")}));
    settle();
    // A month whose last photo is unpassed drops out of the list and does not stay with a count of
    // 0.
    EXPECT_EQ(*summaries->value(), (QList<PassedPhotoMonthSummary>{{2024, 1, 2}, {2023, 12, 1}}));
}

TEST_F(PassedPhotosDaoTest, LastFolderPathIsOneSetting)
{
    // With nothing saved yet the answer is an empty optional.
    EXPECT_FALSE(await(dao().fetchLastFolderPath()).has_value());
    await(dao().saveLastFolderPath(QStringLiteral("/photos/2023")));
    await(dao().saveLastFolderPath(QStringLiteral("/photos/2024")));
    EXPECT_EQ(await(dao().fetchLastFolderPath()), QStringLiteral("/photos/2024"));
    // The second save must overwrite the first under the same key and not add a row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM user_settings WHERE key = 'last_desktop_folder_path'")), 1);
}

class PeriodVisitDaoTest : public velmora::testing::DatabaseTest {};

TEST_F(PeriodVisitDaoTest, CompletedStaysCompletedAndWatchersFollow)
{
    PeriodVisitDao& dao = m_db->periodVisitDao();
    auto all = dao.watchAll();
    QSignalSpy updated(all.get(), &LiveQueryBase::updated);
    settle();
    // An empty table still produces one update, whose value is an empty list.
    ASSERT_EQ(updated.count(), 1);
    EXPECT_TRUE(all->value()->isEmpty());

    await(dao.markVisited(2024, 5));
    await(dao.markCompleted(2024, 5));
    // Backdated after completion, so the repeated visit below shows exactly what it writes.
    sql(QStringLiteral("UPDATE period_visit_status SET visited_at = 100, updated_at = 100"));
    await(dao.markVisited(2024, 5));
    await(dao.markVisited(2024, 6));
    settle();
    const QList<PeriodVisitStatusData> rows = *all->value();
    ASSERT_EQ(rows.size(), 2);
    // Visiting a completed month again refreshes visited_at only: the status is not lowered to
    // visited, and updated_at stays at 100.
    EXPECT_EQ(rows[0].status, QStringLiteral("completed"));
    EXPECT_GT(rows[0].visitedAt, QDateTime::fromSecsSinceEpoch(100));
    EXPECT_EQ(rows[0].updatedAt, QDateTime::fromSecsSinceEpoch(100));
    EXPECT_EQ(rows[1].status, QStringLiteral("visited"));
    EXPECT_EQ((std::pair{rows[1].year, rows[1].month}), (std::pair<qint64, qint64>{2024, 6}));

    // Here the row already exists as visited, so completing it must change that row, and the open
    // query must follow.
    await(dao.markCompleted(2024, 6));
    settle();
    EXPECT_EQ(all->value()->at(1).status, QStringLiteral("completed"));
}

} // namespace
