/*
 * Runs prepareSchema on databases of older schema versions and checks both the resulting schema
 * and the rows carried over. A test writes a fixture script into a temporary file with buildOld,
 * reopens it with upgrade, and in most cases compares the result with a newly created database
 * through schemaOf. The expected rows then pin what each conversion does to existing data, such as
 * merged photos and moved paths. The last tests make the upgrade fail and require the file to be
 * byte for byte what it was.
 */
#include "core/database/schema.h"
#include "core/utils/app_error.h"
#include "test_database.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using velmora::testing::Row;
using velmora::testing::TestDatabase;

namespace {

using Rows = std::vector<Row>;

// Makes index statements comparable that differ only in blanks: "photos (created_at)" and
// "photos(created_at)" both become "photos(created_at)". Other whitespace such as line breaks
// stays.
std::string withoutSpaces(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// Everything that makes up a schema, independent of the order in which columns were added.
Rows schemaOf(TestDatabase& db)
{
    // The result is a flat list of rows of different kinds: version and table rows have two cells,
    // columns and foreign keys five, indexes six. Two schemas are equal when the lists are, so
    // every query below needs a fixed sort order.
    Rows result{{"version", db.value("PRAGMA user_version")}};
    for (const Row& table : db.rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        const std::string& t = table[0];
        result.push_back({"table", t});
        // Sorted by name and not by position, because ALTER TABLE adds a column at the end while a
        // new table may declare it elsewhere.
        for (Row& column :
            db.rows("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info('" + t + "') ORDER BY name"))
            result.push_back(std::move(column));
        for (Row& fk : db.rows("SELECT \"from\", \"table\", \"to\", on_update, on_delete FROM pragma_foreign_key_list('"
                 + t + "') ORDER BY \"from\""))
            result.push_back(std::move(fk));
        // Automatic indexes have no stored statement; coalesce gives them an empty text. The copy
        // in the loop is changed below before it is stored.
        for (Row index : db.rows("SELECT i.name, i.\"unique\", i.origin, i.partial, "
                                 "(SELECT group_concat(name) FROM pragma_index_info(i.name)), "
                                 "coalesce((SELECT sql FROM sqlite_master WHERE name = i.name), '') "
                                 "FROM pragma_index_list('"
                 + t + "') i ORDER BY i.origin, i.name")) {
            // Indexes SQLite names itself are compared by what they cover.
            if (index[0].rfind("sqlite_autoindex_", 0) == 0)
                index[0] = "autoindex";
            // Cell 5 is the CREATE INDEX text, the last of the six selected values.
            index[5] = withoutSpaces(index[5]);
            result.push_back(index);
        }
    }
    return result;
}

// Both helpers work on the same path, so the order is buildOld first, then upgrade. The directory
// is declared before the connection and so outlives it.
class UpgradeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path() const { return m_dir.filePath(QStringLiteral("velmora.sqlite")); }

    // Writes the fixture into a database file, then runs `extraSql` on it.
    void buildOld(const QString& fixture, const std::string& extraSql = {})
    {
        // A local connection that closes when the function returns, so upgrade opens a finished
        // file and finds no settings left over from the build.
        TestDatabase old(path());
        old.exec(velmora::testing::readFixture(fixture).toStdString());
        if (!extraSql.empty())
            old.exec(extraSql);
    }

    // Opens the file as the app does and prepares it.
    TestDatabase& upgrade()
    {
        // The returned reference points into m_db and is valid until m_db is reset or replaced by
        // another call.
        m_db = std::make_unique<TestDatabase>(path());
        velmora::db::prepareSchema(m_db->handle());
        return *m_db;
    }

    // Compares with a database that prepareSchema creates from nothing, so the current schema is
    // not spelled out again here. schemaOf does not read CHECK clauses; that is why two inserts
    // with web_selected 2 probe them. Both inserts are refused and leave no row, so a test can
    // compare its rows afterwards.
    void expectMatchesNewSchema(TestDatabase& upgraded)
    {
        TestDatabase fresh(m_dir.filePath(QStringLiteral("fresh.sqlite")));
        velmora::db::prepareSchema(fresh.handle());
        EXPECT_EQ(schemaOf(upgraded), schemaOf(fresh));
        EXPECT_EQ(upgraded.integer("PRAGMA foreign_keys"), 1);
        EXPECT_EQ(upgraded.rows("PRAGMA foreign_key_check"), Rows{});
        EXPECT_EQ(upgraded.value("PRAGMA integrity_check"), "ok");
        // The truth-value checks came along with the columns.
        EXPECT_NE(upgraded.failure("INSERT INTO photos (client_photo_id, web_selected) VALUES ('x', 2)"), "");
        EXPECT_NE(
            upgraded.failure("INSERT INTO custom_books (client_book_id, title, web_selected) VALUES ('x', 't', 2)"),
            "");
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TestDatabase> m_db;
};

TEST_F(UpgradeTest, Version1PassesEveryStepAndKeepsEveryRow)
{
    buildOld(QStringLiteral("v1.sql"));
    TestDatabase& db = upgrade();
    expectMatchesNewSchema(db);

    // The columns are named one by one, which keeps the comparison independent of their position
    // in the upgraded table. Columns without an old value show their defaults, such as rotation 0
    // and a NULL detail_layout.
    EXPECT_EQ(
        db.rows("SELECT id, server_id, client_photo_id, asset_id, local_path, remote_url, taken_at, title, width, "
                "height, rotation, relinked_at, sync_state, uploaded_at, web_selected, detail_layout, created_at "
                "FROM photos ORDER BY id"),
        (Rows{{"1", "71", "c-1", "NULL", "/home/u/photos/sea.jpg", "https://example.invalid/sea", "1700000000", "NULL",
                  "4000", "3000", "0", "NULL", "synced", "1700000500", "0", "NULL", "1700001000"},
            {"2", "NULL", "c-2", "NULL", "/home/u/photos/park.jpg", "NULL", "NULL", "NULL", "1200", "1600", "0", "NULL",
                "pending", "NULL", "0", "NULL", "1700002000"},
            {"3", "NULL", "c-3", "NULL", "/home/u/photos/cat.jpg", "NULL", "1690000000", "NULL", "NULL", "NULL", "0",
                "NULL", "pending", "NULL", "0", "NULL", "1700003000"}}));
    EXPECT_EQ(db.rows("SELECT id, photo_id, server_id, client_memory_id, body, mood, created_at, updated_at, "
                      "sticky_color FROM meanings ORDER BY id"),
        (Rows{{"1", "1", "81", "m-1", "海の日", "happy", "1700001000", "1700001000", "NULL"},
            {"2", "1", "NULL", "m-2", "また行きたい", "", "1700001100", "1700001200", "NULL"},
            {"3", "2", "NULL", "m-3", "", "calm", "1700002000", "1700002000", "NULL"},
            {"4", "3", "NULL", "m-4", "散歩", "like", "1700004000", "1700004000", "NULL"}}));
    EXPECT_EQ(db.rows("SELECT key, value FROM user_settings"), (Rows{{"skip_resurface_days", "3"}}));
    EXPECT_EQ(db.integer("SELECT count(*) FROM passed_photos"), 0);

    // The removed photo's id stays used even though the table was rebuilt on the way.
    db.exec("INSERT INTO photos (client_photo_id, local_path) VALUES ('c-new', '/home/u/photos/new.jpg')");
    // The highest id left is 3, yet the new photo gets 5: AUTOINCREMENT counts on from the highest
    // id ever used, and a table rebuild has to carry that counter over.
    EXPECT_EQ(sqlite3_last_insert_rowid(db.handle()), 5);
}

// The two kinds of table treat a path in asset_id differently: passed_photos ends up with it in
// local_path, while photo 2 still has its path in asset_id and a NULL local_path.
TEST_F(UpgradeTest, Version5MovesPassedPhotosOutOfTheSkipTables)
{
    buildOld(QStringLiteral("v5.sql"));
    TestDatabase& db = upgrade();
    expectMatchesNewSchema(db);

    // Hidden and skipped rows become passes, with their file paths in local_path; the merely seen row does not.
    EXPECT_EQ(db.rows("SELECT asset_id, local_path, taken_at, passed_at, created_at FROM passed_photos ORDER BY id"),
        (Rows{{"NULL", "/home/u/photos/hidden.jpg", "1690000000", "1690000000", "1680000000"},
            {"NULL", "/home/u/photos/skipped.jpg", "1650000000", "1696000000", "1681000000"}}));
    // The duplicate photo went into the smallest id, with its meaning; file sizes are gone.
    EXPECT_EQ(db.rows("SELECT id, asset_id, local_path, taken_at, width FROM photos ORDER BY id"),
        (Rows{{"1", "NULL", "/home/u/photos/a.jpg", "1600000000", "800"},
            {"2", "/home/u/photos/skipped.jpg", "NULL", "NULL", "NULL"}}));
    // Meaning 2 refers to photo 2, which also survived, so each meaning still has its own photo.
    EXPECT_EQ(db.rows("SELECT id, photo_id, body FROM meanings ORDER BY id"),
        (Rows{{"1", "1", "初日"}, {"2", "2", "二枚目"}}));
    // The cover names photo 1, the id that remains after the merge.
    EXPECT_EQ(db.rows("SELECT year, month, cover_photo_id FROM monthly_book_preferences"), (Rows{{"2020", "9", "1"}}));
    // The value written by an older version stays.
    EXPECT_EQ(db.rows("SELECT key, value FROM user_settings"), (Rows{{"skip_resurface_days", "5"}}));
}

// The schema comparison comes last here, unlike in the other version tests, because an extra index
// has to be checked and dropped first.
TEST_F(UpgradeTest, Version8MergesDuplicatePhotosIntoTheSmallestId)
{
    buildOld(QStringLiteral("v8.sql"));
    TestDatabase& db = upgrade();

    // The gaps in the ids are part of the expectation: 2, 3 and 5 are gone, and the remaining
    // photos were not renumbered.
    EXPECT_EQ(db.rows("SELECT id, title FROM photos ORDER BY id"),
        (Rows{{"1", "first"}, {"4", "NULL"}, {"6", "NULL"}, {"7", "NULL"}, {"8", "NULL"}, {"9", "NULL"}}));
    // No meaning is dropped in a merge and none gets a new id. Meanings 1 to 3 now belong to photo
    // 1, and 4 and 5 to photo 4.
    EXPECT_EQ(db.rows("SELECT id, photo_id, body, mood FROM meanings ORDER BY id"),
        (Rows{{"1", "1", "one", ""}, {"2", "1", "two", "happy"}, {"3", "1", "three", "calm"}, {"4", "4", "four", ""},
            {"5", "4", "", "tear"}, {"6", "6", "six", ""}, {"7", "7", "seven", ""}, {"8", "8", "eight", ""},
            {"9", "9", "nine", ""}}));
    // All four months still have a cover, and each cover is one of the photos listed above; a
    // cover left on a merged photo would point to a missing row.
    EXPECT_EQ(db.rows("SELECT year, month, cover_photo_id FROM monthly_book_preferences ORDER BY month"),
        (Rows{{"2023", "5", "1"}, {"2023", "6", "1"}, {"2023", "7", "4"}, {"2023", "8", "7"}}));
    EXPECT_EQ(db.rows("SELECT id, asset_id, local_path, taken_at, passed_at FROM passed_photos ORDER BY id"),
        (Rows{{"1", "NULL", "/p/passed.jpg", "1670000000", "1700002000"},
            {"2", "NULL", "/p/later.jpg", "NULL", "1700003000"}}));
    EXPECT_EQ(db.rows("SELECT year, month, status FROM period_visit_status"), (Rows{{"2023", "5", "completed"}}));
    EXPECT_EQ(db.integer("SELECT count(*) FROM user_settings"), 2);

    // The rebuilt passed_photos table got its own index back; apart from it the schema is the current one.
    EXPECT_EQ(db.value("SELECT sql FROM sqlite_master WHERE name = 'passed_photos_taken_at'"),
        "CREATE INDEX passed_photos_taken_at ON passed_photos (taken_at)");
    // schemaOf would list this index as one more row than a new database has, so the comparison
    // below needs it gone.
    db.exec("DROP INDEX passed_photos_taken_at");
    expectMatchesNewSchema(db);
}

TEST_F(UpgradeTest, Version10MovesPassedPathsOutOfAssetIdAndKeepsOnePassPerFile)
{
    buildOld(QStringLiteral("v10.sql"));
    TestDatabase& db = upgrade();
    expectMatchesNewSchema(db);

    // Id 3 is absent and the rows around it keep their numbers, so one row per path remains.
    EXPECT_EQ(db.rows("SELECT id, asset_id, local_path, passed_at FROM passed_photos ORDER BY id"),
        (Rows{{"1", "NULL", "/p/a.jpg", "1700002000"}, {"2", "NULL", "/p/b.jpg", "1700003000"},
            {"4", "NULL", "/p/c.jpg", "1700005000"}}));
    // These are columns that must exist after the upgrade, with 0 or NULL as their value for the
    // old row.
    EXPECT_EQ(db.rows("SELECT id, local_path, web_selected, rotation, relinked_at, detail_layout FROM photos"),
        (Rows{{"1", "/p/a.jpg", "0", "0", "NULL", "NULL"}}));
    EXPECT_EQ(db.rows("SELECT photo_id, body, mood FROM meanings"), (Rows{{"1", "words", "funny"}}));
}

TEST_F(UpgradeTest, Version16GainsDetailLayoutAndStickyColour)
{
    buildOld(QStringLiteral("v16.sql"));
    TestDatabase& db = upgrade();
    expectMatchesNewSchema(db);

    // Rotation 90, web_selected 1 and the relink time are old values that must come through; only
    // detail_layout is new and starts as NULL.
    EXPECT_EQ(db.rows("SELECT id, detail_layout, rotation, web_selected, relinked_at FROM photos ORDER BY id"),
        (Rows{{"1", "NULL", "90", "1", "1700009000"}, {"2", "NULL", "0", "0", "NULL"}}));
    EXPECT_EQ(db.rows("SELECT id, sticky_color, body, mood, updated_at FROM meanings ORDER BY id"),
        (Rows{{"1", "NULL", "夕焼け", "nostalgic", "1700000150"}, {"2", "NULL", "", "like", "1700000200"}}));
    EXPECT_EQ(db.rows("SELECT id, client_book_id, title, cover_photo_id, web_selected, server_id FROM custom_books"),
        (Rows{{"1", "b-1", "旅", "1", "1", "55"}}));
    // The two added_at times differ, so a default filled in while copying would show.
    EXPECT_EQ(db.rows("SELECT book_id, photo_id, added_at FROM custom_book_photos ORDER BY photo_id"),
        (Rows{{"1", "1", "1700000300"}, {"1", "2", "1700000400"}}));
    // For the remaining tables only the number of rows is compared, not their content.
    EXPECT_EQ(db.integer("SELECT count(*) FROM passed_photos"), 1);
    EXPECT_EQ(db.integer("SELECT count(*) FROM monthly_book_preferences"), 1);
    EXPECT_EQ(db.integer("SELECT count(*) FROM period_visit_status"), 1);
    EXPECT_EQ(db.integer("SELECT count(*) FROM user_settings"), 1);
}

TEST_F(UpgradeTest, Version17GainsTheIndexesOfTheHotReads)
{
    buildOld(QStringLiteral("v17.sql"));
    TestDatabase& db = upgrade();
    expectMatchesNewSchema(db);

    // The photo_id index became the first half of (photo_id, created_at); the rows are untouched.
    EXPECT_EQ(db.integer("SELECT count(*) FROM sqlite_master WHERE name = 'idx_meanings_photo_id'"), 0);
    // The value 4294901760 is larger than 2147483647, the highest signed 32-bit number, so it also
    // shows that the column is carried over as a wider integer.
    EXPECT_EQ(db.rows("SELECT id, photo_id, body, created_at, sticky_color FROM meanings ORDER BY id"),
        (Rows{{"1", "1", "夕焼け", "1700000100", "4294901760"}, {"2", "2", "", "1700000200", "NULL"},
            {"3", "1", "同じ時刻", "1700000200", "NULL"}}));
    EXPECT_EQ(db.rows("SELECT id, detail_layout, rotation FROM photos ORDER BY id"),
        (Rows{{"1", "letter", "90"}, {"2", "NULL", "0"}}));
}

// Each step has to accept a column, index or table that already exists, and must not overwrite the
// values in it with defaults.
TEST_F(UpgradeTest, StepsMeetingTheirChangesAlreadyMadeKeepTheValues)
{
    // Databases restored by hand: the columns a step adds are already there, with values in them.
    struct Case {
        const char* fixture;
        // Runs after the fixture and puts the later changes in place while the file still has its
        // old version number.
        const char* extraSql;
        // A query on the upgraded database whose rows must equal those in expected.
        const char* check;
        Rows expected;
    };
    // The third case mixes both situations: custom_books already exists with a row but lacks
    // web_selected, so the row must stay and gain the default 0.
    const std::vector<Case> cases = {
        {"v16.sql",
            "ALTER TABLE photos ADD COLUMN detail_layout TEXT; UPDATE photos SET detail_layout = 'letter' WHERE id = 1;"
            "ALTER TABLE meanings ADD COLUMN sticky_color INTEGER; UPDATE meanings SET sticky_color = 4294901760;",
            "SELECT p.detail_layout, m.sticky_color FROM photos p JOIN meanings m ON m.photo_id = p.id WHERE p.id = 1",
            {{"letter", "4294901760"}}},
        // The rebuild that brings rotation in copies a rotation a restored table already has.
        {"v5.sql",
            "ALTER TABLE photos ADD COLUMN rotation INTEGER NOT NULL DEFAULT 0; UPDATE photos SET rotation = 270 "
            "WHERE id = 1; ALTER TABLE photos ADD COLUMN title TEXT; UPDATE photos SET title = 'kept' WHERE id = 1;",
            "SELECT rotation, title FROM photos WHERE id = 1", {{"270", "kept"}}},
        {"v10.sql",
            "CREATE UNIQUE INDEX idx_passed_photos_asset_id ON passed_photos(asset_id) WHERE asset_id IS NOT NULL AND "
            "asset_id != ''; CREATE TABLE custom_books (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, client_book_id "
            "TEXT NOT NULL UNIQUE, title TEXT NOT NULL, cover_photo_id INTEGER REFERENCES photos (id) ON DELETE SET "
            "NULL, created_at INTEGER NOT NULL DEFAULT 0, updated_at INTEGER NOT NULL DEFAULT 0);"
            "INSERT INTO custom_books (client_book_id, title) VALUES ('b', 'early');",
            "SELECT title, web_selected FROM custom_books", {{"early", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // All cases share one path, and the fixture script needs a new file to build its tables
        // in.
        QFile::remove(path());
        buildOld(QString::fromLatin1(c.fixture), c.extraSql);
        TestDatabase& db = upgrade();
        EXPECT_EQ(db.integer("PRAGMA user_version"), 18);
        EXPECT_EQ(db.rows(c.check), c.expected);
        // Closes the connection before the next round deletes the file; db must not be used after
        // this.
        m_db.reset();
    }
}

TEST_F(UpgradeTest, AFailedUpgradeLeavesTheFileAsItWas)
{
    // A leftover table in the way of the rebuild makes the step from 6 to 7 fail, after 5 to 6 already ran.
    buildOld(QStringLiteral("v5.sql"), "CREATE TABLE tmp_for_copy_photos (x INTEGER)");
    // Taken after the extra table was added, so the bytes include the obstacle itself.
    const QByteArray before = velmora::testing::fileBytes(path());

    // A connection of its own instead of upgrade(), so that the same connection can be examined
    // after prepareSchema has thrown.
    TestDatabase db(path());
    try {
        velmora::db::prepareSchema(db.handle());
        FAIL() << "the upgrade should have failed";
    } catch (const velmora::AppError& e) {
        // The message gives the start and the target of the whole upgrade, 5 to 18, and not the
        // step from 6 to 7 that failed; the name of the table in the way has to be in it as well.
        EXPECT_TRUE(e.message().contains(QStringLiteral("from schema version 5 to 18"))) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("tmp_for_copy_photos"))) << e.what();
    }
    // Back at 5 although the step to 6 had succeeded: the steps are undone together, not one by
    // one.
    EXPECT_EQ(db.integer("PRAGMA user_version"), 5);
    // Enforcement must be on again after a failure too, since the setting belongs to the
    // connection and not to the data.
    EXPECT_EQ(db.integer("PRAGMA foreign_keys"), 1);
    // The old table still has its rows, and the table that replaces it does not exist.
    EXPECT_EQ(db.integer("SELECT count(*) FROM skip_status"), 3);
    EXPECT_EQ(db.integer("SELECT count(*) FROM sqlite_master WHERE name = 'passed_photos'"), 0);
    // Autocommit is non-zero when no transaction is open, so the failed upgrade was rolled back
    // and not left pending.
    EXPECT_NE(sqlite3_get_autocommit(db.handle()), 0);
    EXPECT_EQ(velmora::testing::fileBytes(path()), before);
}

// Version 16 is old enough to need writes, so prepareSchema cannot finish by just reading the
// file.
TEST_F(UpgradeTest, AnOldFileThatCannotBeWrittenFailsWithoutChange)
{
    buildOld(QStringLiteral("v16.sql"));
    const QByteArray before = velmora::testing::fileBytes(path());
    sqlite3* readOnly = nullptr;
    // Opened directly through SQLite to get the read-only flag: reading the version works, but the
    // first write is refused.
    ASSERT_EQ(sqlite3_open_v2(path().toUtf8().constData(), &readOnly, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    EXPECT_THROW(velmora::db::prepareSchema(readOnly), velmora::AppError);
    EXPECT_NE(sqlite3_get_autocommit(readOnly), 0);
    // Closed before the comparison, so anything done on closing would show in the bytes as well.
    sqlite3_close_v2(readOnly);
    EXPECT_EQ(velmora::testing::fileBytes(path()), before);
}

} // namespace
