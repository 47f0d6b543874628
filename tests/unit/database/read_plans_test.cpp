// The hot reads walk an index in the order they answer: the statements the DAOs really ran, read back from the
// worker's connection, with SQLite's plan and its counters for the run.
#include "core/database/daos/meaning_dao.h"
#include "core/database/daos/memory_dao.h"
#include "core/database/daos/passed_photos_dao.h"
#include "support/database_fixture.h"

#include <sqlite3.h>

using namespace velmora;
using velmora::testing::await;

namespace {

struct RanStatement {
    QString sql;
    QString plan; // EXPLAIN QUERY PLAN, one step a line
    int sorts = 0; // sorter runs since the last look
    int fullScanSteps = 0;
    int vmSteps = 0;
};

class ReadPlansTest : public velmora::testing::DatabaseTest {
protected:
    // 200 photos with 3 meanings each; many more rows than any indexed read should touch.
    void seed()
    {
        sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                           "INSERT INTO photos (client_photo_id, local_path, taken_at, created_at) "
                           "SELECT 'c-' || i, '/p/' || i || '.jpg', 1700000000 + i * 86400, 1700000000 + i * 3600 "
                           "FROM n"));
        sql(QStringLiteral("INSERT INTO meanings (photo_id, client_memory_id, body, created_at) "
                           "SELECT p.id, 'm-' || p.id || '-' || k.k, 'w', p.created_at + k.k FROM photos p, "
                           "(SELECT 0 AS k UNION ALL SELECT 1 UNION ALL SELECT 2) k"));
    }

    // The cached statements whose text holds every fragment; counters are reset by the look.
    std::vector<RanStatement> ran(const QStringList& fragments)
    {
        return await(m_db->run([fragments](SqlConnection& c) {
            std::vector<RanStatement> found;
            for (sqlite3_stmt* s = sqlite3_next_stmt(c.handle(), nullptr); s; s = sqlite3_next_stmt(c.handle(), s)) {
                const QString text = QString::fromUtf8(sqlite3_sql(s));
                if (text.startsWith(QLatin1String("EXPLAIN"))
                    || !std::all_of(
                        fragments.begin(), fragments.end(), [&](const QString& f) { return text.contains(f); }))
                    continue;
                found.push_back({text, {}, sqlite3_stmt_status(s, SQLITE_STMTSTATUS_SORT, 1),
                    sqlite3_stmt_status(s, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1),
                    sqlite3_stmt_status(s, SQLITE_STMTSTATUS_VM_STEP, 1)});
            }
            // Explained once the walk is over: explaining prepares statements of its own.
            for (RanStatement& r : found)
                c.select(QStringLiteral("EXPLAIN QUERY PLAN ") + r.sql, {},
                    [&](const SqlRow& row) { r.plan += row.text(3) + QLatin1Char('\n'); });
            return found;
        }));
    }

    RanStatement one(const QStringList& fragments)
    {
        std::vector<RanStatement> found = ran(fragments);
        EXPECT_EQ(found.size(), 1u) << fragments.join(QStringLiteral(" … ")).toStdString();
        return found.empty() ? RanStatement{} : found.front();
    }

    template <class T> void waitForValue(LiveQuery<T>& query)
    {
        for (int i = 0; i < 100 && !query.hasValue(); ++i)
            settle(10);
        ASSERT_TRUE(query.hasValue());
    }
};

TEST_F(ReadPlansTest, TheLatestMemoryReadsOneRowWithoutSorting)
{
    seed();
    auto latest = m_db->memoryDao().watchLatestMemoryPreview();
    waitForValue(*latest);
    (void)ran(
        {QStringLiteral("ORDER BY m.created_at DESC, m.id DESC LIMIT 1")}); // forget the counters of the first run

    // A new meaning a run away from the newest: the query re-runs and must step through a handful of rows.
    const qint64 added = insertMeaning(7, QStringLiteral("new"), {});
    sql(QStringLiteral("UPDATE meanings SET created_at = 1800000000 WHERE id = ?"), {added});
    settle();
    const RanStatement s = one({QStringLiteral("ORDER BY m.created_at DESC, m.id DESC LIMIT 1")});
    EXPECT_TRUE(s.plan.contains(QStringLiteral("SCAN m USING INDEX idx_meanings_created_at"))) << s.plan.toStdString();
    EXPECT_FALSE(s.plan.contains(QStringLiteral("TEMP B-TREE"))) << s.plan.toStdString();
    EXPECT_EQ(s.sorts, 0);
    EXPECT_LT(s.vmSteps, 200) << "600 meanings; an indexed read of one row takes a few dozen steps";
    EXPECT_EQ((*latest->value())->meaning.body, QStringLiteral("new"));
    EXPECT_EQ((*latest->value())->photo.id, 7);
}

TEST_F(ReadPlansTest, TheLatestMemoryBreaksTiesByTheLargerId)
{
    const qint64 a = insertPhoto({}, QStringLiteral("/a.jpg"));
    const qint64 b = insertPhoto({}, QStringLiteral("/b.jpg"));
    const qint64 first = insertMeaning(b, QStringLiteral("first"), {});
    const qint64 second = insertMeaning(a, QStringLiteral("second"), {});
    const qint64 older = insertMeaning(b, QStringLiteral("older"), {});
    sql(QStringLiteral("UPDATE meanings SET created_at = 500 WHERE id IN (?, ?)"), {first, second});
    sql(QStringLiteral("UPDATE meanings SET created_at = 400 WHERE id = ?"), {older});
    auto latest = m_db->memoryDao().watchLatestMemoryPreview();
    waitForValue(*latest);
    EXPECT_EQ((*latest->value())->meaning.id, second);
    EXPECT_EQ((*latest->value())->photo.id, a);
    // The newest by time wins over a larger id.
    sql(QStringLiteral("UPDATE meanings SET created_at = 501 WHERE id = ?"), {first});
    settle();
    EXPECT_EQ((*latest->value())->meaning.id, first);
    EXPECT_EQ((*latest->value())->photo.id, b);
}

TEST_F(ReadPlansTest, MemoryListsFollowTheirIndexes)
{
    seed();
    auto all = m_db->memoryDao().watchMemories();
    auto month = m_db->memoryDao().watchMemoriesByMonth(2024, 1);
    auto photo = m_db->memoryDao().watchMemory(3);
    waitForValue(*all);
    waitForValue(*month);
    waitForValue(*photo);
    ASSERT_EQ(all->value()->size(), 200);

    // The whole list and the month: told apart by the WHERE.
    const std::vector<RanStatement> lists = ran({QStringLiteral("INNER JOIN meanings m")});
    ASSERT_EQ(lists.size(), 2u);
    for (const RanStatement& s : lists) {
        SCOPED_TRACE(s.sql.toStdString());
        if (s.sql.contains(QStringLiteral("WHERE"))) {
            // Both halves of the month condition search the (taken_at, created_at) index.
            EXPECT_EQ(s.plan.count(QStringLiteral("USING INDEX idx_photos_taken_at_created_at")), 2)
                << s.plan.toStdString();
            EXPECT_EQ(s.fullScanSteps, 0);
        } else {
            EXPECT_TRUE(s.plan.contains(QStringLiteral("SCAN p USING INDEX idx_photos_created_at")))
                << s.plan.toStdString();
            EXPECT_TRUE(s.plan.contains(QStringLiteral("USING INDEX idx_meanings_photo_id_created_at (photo_id=?)")))
                << s.plan.toStdString();
            EXPECT_FALSE(s.plan.contains(QStringLiteral("TEMP B-TREE"))) << s.plan.toStdString();
            EXPECT_EQ(s.sorts, 0);
        }
    }
    const RanStatement single = one({QStringLiteral("LEFT OUTER JOIN meanings m"), QStringLiteral("WHERE p.id = ?")});
    EXPECT_EQ(single.fullScanSteps, 0) << single.plan.toStdString();
}

TEST_F(ReadPlansTest, SavingLooksTheSourceUpInItsIndex)
{
    seed();
    await(m_db->meaningDao().saveNewMemory({.assetId = QStringLiteral("asset-new"), .body = QStringLiteral("a")}));
    await(m_db->meaningDao().saveNewMemory({.body = QStringLiteral("b"), .localPath = QStringLiteral("/p/9.jpg")}));
    const RanStatement byAsset = one({QStringLiteral("FROM photos WHERE asset_id = ?")});
    EXPECT_TRUE(byAsset.plan.contains(QStringLiteral("idx_photos_asset_id"))) << byAsset.plan.toStdString();
    EXPECT_EQ(byAsset.fullScanSteps, 0);
    const RanStatement byPath = one({QStringLiteral("FROM photos WHERE local_path = ?")});
    EXPECT_TRUE(byPath.plan.contains(QStringLiteral("idx_photos_local_path"))) << byPath.plan.toStdString();
    EXPECT_EQ(byPath.fullScanSteps, 0);
    // The path found the seeded photo; the asset made a new one.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM meanings WHERE photo_id = 9")), 4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM photos")), 201);
}

} // namespace
