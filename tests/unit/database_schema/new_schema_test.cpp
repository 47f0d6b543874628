#include "core/database/schema.h"
#include "core/utils/app_error.h"
#include "test_database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using velmora::testing::Row;
using velmora::testing::TestDatabase;

namespace {

const std::string kNow = "CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER)";

// GoogleTest builds a new fixture object for each test, so rows and ids never carry over and the
// first row inserted into a table gets id 1.
class NewSchemaTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test reaches db() while m_db is
    // still null.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_db = std::make_unique<TestDatabase>(m_dir.filePath(QStringLiteral("velmora.sqlite")));
        velmora::db::prepareSchema(m_db->handle());
    }

    TestDatabase& db() { return *m_db; }

    // Inserts a photo with the given source and answers its id.
    long long photo(const std::string& assetId, const std::string& localPath)
    {
        // Both arguments are pasted in as SQL expressions, not bound as values: a caller passes
        // NULL as a bare word and a text with its own single quotes, as in '/a.jpg'. The random 16
        // bytes become 32 hex digits and fill the NOT NULL client_photo_id.
        db().exec("INSERT INTO photos (client_photo_id, asset_id, local_path) VALUES (lower(hex(randomblob(16))), "
            + assetId + ", " + localPath + ")");
        // The id column is an INTEGER PRIMARY KEY and so an alias of the rowid. The value belongs
        // to the connection and the next insert replaces it, so it is read at once.
        return sqlite3_last_insert_rowid(db().handle());
    }

    // Declared before m_db so that it is destroyed after it: the connection goes first, then the
    // directory with the database file.
    QTemporaryDir m_dir;
    std::unique_ptr<TestDatabase> m_db;
};

// Foreign key enforcement is a setting of the connection and is not stored in the file, so it is
// checked apart from the version.
TEST_F(NewSchemaTest, ReportsCurrentVersionAndEnforcesForeignKeys)
{
    EXPECT_EQ(db().integer("PRAGMA user_version"), 18);
    EXPECT_EQ(db().integer("PRAGMA foreign_keys"), 1);
    // SQLite creates sqlite_sequence by itself for AUTOINCREMENT tables, hence the exclusion.
    // Sorting by rowid makes the expected list follow the order in which the tables were created.
    const std::vector<Row> tables
        = db().rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name != 'sqlite_sequence' ORDER BY rowid");
    EXPECT_EQ(tables,
        (std::vector<Row>{{"photos"}, {"meanings"}, {"monthly_book_preferences"}, {"passed_photos"}, {"user_settings"},
            {"period_visit_status"}, {"custom_books"}, {"custom_book_photos"}}));
}

// In the expected rows an unquoted NULL default means that no default is declared, while '' in
// quotes is a declared empty text. The last number is the column's place in the primary key
// counted from 1, with 0 for columns outside it; custom_book_photos has 1 and 2 because its key
// spans book_id and photo_id.
TEST_F(NewSchemaTest, DeclaresEveryColumnInOrder)
{
    // name, type, not null, default, primary key position
    const std::map<std::string, std::vector<Row>> expected = {
        {"photos",
            {{"detail_layout", "TEXT", "0", "NULL", "0"}, {"id", "INTEGER", "1", "NULL", "1"},
                {"server_id", "INTEGER", "0", "NULL", "0"}, {"client_photo_id", "TEXT", "1", "NULL", "0"},
                {"asset_id", "TEXT", "0", "NULL", "0"}, {"local_path", "TEXT", "0", "NULL", "0"},
                {"remote_url", "TEXT", "0", "NULL", "0"}, {"taken_at", "INTEGER", "0", "NULL", "0"},
                {"title", "TEXT", "0", "NULL", "0"}, {"width", "INTEGER", "0", "NULL", "0"},
                {"height", "INTEGER", "0", "NULL", "0"}, {"rotation", "INTEGER", "1", "0", "0"},
                {"relinked_at", "INTEGER", "0", "NULL", "0"}, {"sync_state", "TEXT", "1", "'pending'", "0"},
                {"uploaded_at", "INTEGER", "0", "NULL", "0"}, {"web_selected", "INTEGER", "1", "0", "0"},
                {"created_at", "INTEGER", "1", kNow, "0"}}},
        {"meanings",
            {{"sticky_color", "INTEGER", "0", "NULL", "0"}, {"id", "INTEGER", "1", "NULL", "1"},
                {"photo_id", "INTEGER", "1", "NULL", "0"}, {"server_id", "INTEGER", "0", "NULL", "0"},
                {"client_memory_id", "TEXT", "1", "NULL", "0"}, {"body", "TEXT", "1", "''", "0"},
                {"mood", "TEXT", "1", "''", "0"}, {"created_at", "INTEGER", "1", kNow, "0"},
                {"updated_at", "INTEGER", "1", kNow, "0"}}},
        {"monthly_book_preferences",
            {{"id", "INTEGER", "1", "NULL", "1"}, {"year", "INTEGER", "1", "NULL", "0"},
                {"month", "INTEGER", "1", "NULL", "0"}, {"cover_photo_id", "INTEGER", "1", "NULL", "0"},
                {"created_at", "INTEGER", "1", kNow, "0"}, {"updated_at", "INTEGER", "1", kNow, "0"}}},
        {"passed_photos",
            {{"id", "INTEGER", "1", "NULL", "1"}, {"asset_id", "TEXT", "0", "NULL", "0"},
                {"local_path", "TEXT", "0", "NULL", "0"}, {"taken_at", "INTEGER", "0", "NULL", "0"},
                {"passed_at", "INTEGER", "1", kNow, "0"}, {"created_at", "INTEGER", "1", kNow, "0"}}},
        {"user_settings",
            {{"id", "INTEGER", "1", "NULL", "1"}, {"key", "TEXT", "1", "NULL", "0"},
                {"value", "TEXT", "1", "NULL", "0"}, {"updated_at", "INTEGER", "1", kNow, "0"}}},
        {"period_visit_status",
            {{"id", "INTEGER", "1", "NULL", "1"}, {"year", "INTEGER", "1", "NULL", "0"},
                {"month", "INTEGER", "1", "NULL", "0"}, {"status", "TEXT", "1", "NULL", "0"},
                {"visited_at", "INTEGER", "1", kNow, "0"}, {"updated_at", "INTEGER", "1", kNow, "0"}}},
        {"custom_books",
            {{"id", "INTEGER", "1", "NULL", "1"}, {"client_book_id", "TEXT", "1", "NULL", "0"},
                {"web_selected", "INTEGER", "1", "0", "0"}, {"server_id", "INTEGER", "0", "NULL", "0"},
                {"title", "TEXT", "1", "NULL", "0"}, {"cover_photo_id", "INTEGER", "0", "NULL", "0"},
                {"created_at", "INTEGER", "1", kNow, "0"}, {"updated_at", "INTEGER", "1", kNow, "0"}}},
        {"custom_book_photos",
            {{"book_id", "INTEGER", "1", "NULL", "1"}, {"photo_id", "INTEGER", "1", "NULL", "2"},
                {"added_at", "INTEGER", "1", kNow, "0"}}},
    };
    for (const auto& [table, columns] : expected) {
        SCOPED_TRACE(table);
        EXPECT_EQ(db().rows("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info('" + table
                      + "') ORDER BY cid"),
            columns);
        const std::string sql = db().value("SELECT sql FROM sqlite_master WHERE name = '" + table + "'");
        if (table != "custom_book_photos") {
            EXPECT_NE(sql.find("id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT"), std::string::npos) << sql;
        }
    }
}

// NO ACTION makes SQLite refuse to delete a photo that a meaning or a monthly cover still names,
// while SET NULL and CASCADE let the delete through and adjust the referring rows.
TEST_F(NewSchemaTest, DeclaresReferencesWithTheirDeleteActions)
{
    // table, from, referenced table, to, on delete
    const std::vector<Row> expected = {
        {"meanings", "photo_id", "photos", "id", "NO ACTION"},
        {"monthly_book_preferences", "cover_photo_id", "photos", "id", "NO ACTION"},
        {"custom_books", "cover_photo_id", "photos", "id", "SET NULL"},
        {"custom_book_photos", "book_id", "custom_books", "id", "CASCADE"},
        {"custom_book_photos", "photo_id", "photos", "id", "CASCADE"},
    };
    // Each table is joined with its own foreign key list. Tables come in creation order and their
    // keys by column name, which puts book_id before photo_id in the expected rows.
    EXPECT_EQ(db().rows("SELECT m.name, f.\"from\", f.\"table\", f.\"to\", f.on_delete FROM sqlite_master m, "
                        "pragma_foreign_key_list(m.name) f WHERE m.type = 'table' ORDER BY m.rowid, f.\"from\""),
        (std::vector<Row>{expected[0], expected[1], expected[2], expected[3], expected[4]}));
}

// Origin c stands for a CREATE INDEX statement and u for a UNIQUE constraint; primary key indexes
// are filtered out. The rows are sorted by index name but do not show it, so a renamed index can
// change the order here even when its columns stay the same.
TEST_F(NewSchemaTest, HasTheUniqueConstraintsAndTheIndexes)
{
    // table, unique, origin, partial, indexed columns
    EXPECT_EQ(db().rows("SELECT m.name, i.\"unique\", i.origin, i.partial, "
                        "(SELECT group_concat(name) FROM pragma_index_info(i.name)) FROM sqlite_master m, "
                        "pragma_index_list(m.name) i WHERE m.type = 'table' AND i.origin != 'pk' "
                        "ORDER BY m.name, i.name"),
        (std::vector<Row>{
            {"custom_book_photos", "0", "c", "0", "photo_id"},
            {"custom_books", "1", "u", "0", "client_book_id"},
            {"meanings", "0", "c", "0", "created_at"},
            {"meanings", "0", "c", "0", "photo_id,created_at"},
            {"monthly_book_preferences", "1", "u", "0", "year,month"},
            {"passed_photos", "1", "c", "1", "asset_id"},
            {"passed_photos", "1", "c", "1", "local_path"},
            {"passed_photos", "0", "c", "0", "passed_at"},
            {"passed_photos", "0", "c", "0", "taken_at,passed_at"},
            {"period_visit_status", "1", "u", "0", "year,month"},
            {"photos", "1", "c", "1", "asset_id"},
            {"photos", "0", "c", "0", "created_at"},
            {"photos", "1", "c", "1", "local_path"},
            {"photos", "0", "c", "0", "taken_at,created_at"},
            {"user_settings", "1", "u", "0", "key"},
        }));
    EXPECT_EQ(db().rows("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY rowid"),
        (std::vector<Row>{
            {"idx_custom_book_photos_photo_id",
                "CREATE INDEX idx_custom_book_photos_photo_id ON custom_book_photos (photo_id)"},
            {"idx_photos_asset_id",
                "CREATE UNIQUE INDEX idx_photos_asset_id ON photos(asset_id) "
                "WHERE asset_id IS NOT NULL AND asset_id != ''"},
            {"idx_photos_local_path",
                "CREATE UNIQUE INDEX idx_photos_local_path ON photos(local_path) "
                "WHERE local_path IS NOT NULL AND local_path != '' AND asset_id IS NULL"},
            {"idx_passed_photos_asset_id",
                "CREATE UNIQUE INDEX idx_passed_photos_asset_id ON "
                "passed_photos(asset_id) WHERE asset_id IS NOT NULL AND asset_id != ''"},
            {"idx_passed_photos_local_path",
                "CREATE UNIQUE INDEX idx_passed_photos_local_path ON passed_photos(local_path) "
                "WHERE local_path IS NOT NULL AND local_path != '' AND asset_id IS NULL"},
            {"idx_meanings_photo_id_created_at",
                "CREATE INDEX idx_meanings_photo_id_created_at ON meanings (photo_id, created_at)"},
            {"idx_meanings_created_at", "CREATE INDEX idx_meanings_created_at ON meanings (created_at)"},
            {"idx_photos_created_at", "CREATE INDEX idx_photos_created_at ON photos (created_at)"},
            {"idx_photos_taken_at_created_at",
                "CREATE INDEX idx_photos_taken_at_created_at ON photos (taken_at, created_at)"},
            {"idx_passed_photos_passed_at", "CREATE INDEX idx_passed_photos_passed_at ON passed_photos (passed_at)"},
            {"idx_passed_photos_taken_at_passed_at",
                "CREATE INDEX idx_passed_photos_taken_at_passed_at ON passed_photos (taken_at, passed_at)"},
        }));
}

TEST_F(NewSchemaTest, NewRowsTakeTheirDefaults)
{
    // Taken before the insert and compared with >=, because the clock may tick in between: with
    // 1700000000 here, a row stamped 1700000000 or 1700000001 passes, where an equality test would
    // fail on the second.
    const long long before = db().integer("SELECT CAST(strftime('%s', 'now') AS INTEGER)");
    const long long id = photo("NULL", "'/a.jpg'");
    const Row row = db().rows("SELECT rotation, sync_state, web_selected, detail_layout, typeof(created_at), "
                              "created_at >= "
                            + std::to_string(before) + " FROM photos WHERE id = " + std::to_string(id))
                        .front();
    // The trailing 1 is the result of the >= comparison, and NULL shows that detail_layout has no
    // default.
    EXPECT_EQ(row, (Row{"0", "pending", "0", "NULL", "integer", "1"}));
    db().exec("INSERT INTO meanings (photo_id, client_memory_id) VALUES (" + std::to_string(id) + ", 'm')");
    // The empty strings are stored empty texts; had body or mood been left NULL, they would read
    // as the word NULL.
    EXPECT_EQ(db().rows("SELECT body, mood, sticky_color, typeof(updated_at) FROM meanings").front(),
        (Row{"", "", "NULL", "integer"}));
}

// The first inserts create the rows that the duplicates below collide with, and they show that
// valid rows of the same shape are accepted.
TEST_F(NewSchemaTest, RejectsRowsThatBreakTheConstraints)
{
    const std::string p = std::to_string(photo("NULL", "'/a.jpg'"));
    db().exec("INSERT INTO custom_books (client_book_id, title) VALUES ('b1', 'Book')");
    db().exec("INSERT INTO user_settings (key, value) VALUES ('k', 'v')");
    db().exec("INSERT INTO period_visit_status (year, month, status) VALUES (2024, 2, 'visited')");
    db().exec("INSERT INTO monthly_book_preferences (year, month, cover_photo_id) VALUES (2024, 2, " + p + ")");
    // Each statement breaks one constraint and is valid otherwise, so no second rule can hide a
    // missing one. The monthly preference for the unknown photo 999 uses month 3, which is still
    // free; with month 2 the unique year and month would reject it even without the foreign key.
    const std::vector<std::string> rejected = {
        "INSERT INTO photos (client_photo_id) VALUES (NULL)",
        "INSERT INTO photos (client_photo_id, web_selected) VALUES ('x', 2)",
        "INSERT INTO custom_books (client_book_id, title, web_selected) VALUES ('b2', 't', -1)",
        "INSERT INTO custom_books (client_book_id, title) VALUES ('b1', 'again')",
        "INSERT INTO custom_books (client_book_id) VALUES ('b3')",
        "INSERT INTO meanings (photo_id, client_memory_id) VALUES (999, 'm')",
        "INSERT INTO monthly_book_preferences (year, month, cover_photo_id) VALUES (2024, 3, 999)",
        "INSERT INTO monthly_book_preferences (year, month, cover_photo_id) VALUES (2024, 2, " + p + ")",
        "INSERT INTO custom_book_photos (book_id, photo_id) VALUES (999, " + p + ")",
        "INSERT INTO user_settings (key, value) VALUES ('k', 'w')",
        "INSERT INTO user_settings (key) VALUES ('k2')",
        "INSERT INTO period_visit_status (year, month, status) VALUES (2024, 2, 'completed')",
        "INSERT INTO period_visit_status (year, month) VALUES (2024, 3)",
    };
    // An empty message means that the insert went through. A rejected insert leaves no row behind,
    // so the statements do not affect one another.
    for (const std::string& sql : rejected)
        EXPECT_NE(db().failure(sql), "") << sql;
}

// A row takes part in a partial unique index only if it meets the index's WHERE clause. The path
// index asks for a non-empty path and a NULL asset id, the asset index for a non-empty asset id.
TEST_F(NewSchemaTest, PartialUniqueIndexesCoverOnlyNonEmptySources)
{
    photo("NULL", "'/a.jpg'");
    photo("'asset-1'", "'/b.jpg'");
    // The path of the first photo is taken, since both rows have a NULL asset id.
    EXPECT_NE(db().failure("INSERT INTO photos (client_photo_id, local_path) VALUES ('x', '/a.jpg')"), "");
    EXPECT_NE(db().failure("INSERT INTO photos (client_photo_id, asset_id) VALUES ('x', 'asset-1')"), "");
    // An empty asset id is covered by neither index; a path under an asset id does not count as the path's owner.
    EXPECT_EQ(
        db().failure("INSERT INTO photos (client_photo_id, asset_id, local_path) VALUES ('x', '', '/a.jpg')"), "");
    // The same pair of values a second time: with a single such row, a clash between two rows with
    // empty asset ids would go unnoticed.
    EXPECT_EQ(
        db().failure("INSERT INTO photos (client_photo_id, asset_id, local_path) VALUES ('y', '', '/a.jpg')"), "");
    // The photo that already has /b.jpg also has asset-1, which keeps it out of the path index, so
    // the path is free for a row without an asset id.
    EXPECT_EQ(db().failure("INSERT INTO photos (client_photo_id, local_path) VALUES ('z', '/b.jpg')"), "");
    EXPECT_EQ(db().failure("INSERT INTO photos (client_photo_id, asset_id, local_path) VALUES ('e1', '', '')"), "");
    // Two rows with an empty path and a NULL asset id. The second insert is the real check,
    // because it would collide if empty paths were indexed.
    EXPECT_EQ(db().failure("INSERT INTO photos (client_photo_id, local_path) VALUES ('e2', '')"), "");
    EXPECT_EQ(db().failure("INSERT INTO photos (client_photo_id, local_path) VALUES ('e3', '')"), "");

    // passed_photos has indexes of its own, so the path and asset id already used in photos are
    // free here.
    db().exec("INSERT INTO passed_photos (local_path) VALUES ('/a.jpg')");
    db().exec("INSERT INTO passed_photos (asset_id) VALUES ('asset-1')");
    EXPECT_NE(db().failure("INSERT INTO passed_photos (local_path) VALUES ('/a.jpg')"), "");
    EXPECT_NE(db().failure("INSERT INTO passed_photos (asset_id) VALUES ('asset-1')"), "");
    EXPECT_EQ(db().failure("INSERT INTO passed_photos (asset_id, local_path) VALUES ('', '/a.jpg')"), "");
}

// Covers the three delete actions at once: the kept photo has a meaning and a book membership, the
// other one is the book's cover and also a member.
TEST_F(NewSchemaTest, DeletingPhotosAndBooksFollowsTheReferenceActions)
{
    const std::string kept = std::to_string(photo("NULL", "'/kept.jpg'"));
    const std::string cover = std::to_string(photo("NULL", "'/cover.jpg'"));
    db().exec("INSERT INTO meanings (photo_id, client_memory_id) VALUES (" + kept + ", 'm')");
    db().exec("INSERT INTO custom_books (client_book_id, title, cover_photo_id) VALUES ('b', 'Book', " + cover + ")");
    // Book id 1 is the book inserted just above, the first one in a new database.
    db().exec("INSERT INTO custom_book_photos (book_id, photo_id) VALUES (1, " + cover + "), (1, " + kept + ")");

    // A photo with a meaning cannot go; a cover photo goes and takes its membership with it.
    EXPECT_NE(db().failure("DELETE FROM photos WHERE id = " + kept), "");
    db().exec("DELETE FROM photos WHERE id = " + cover);
    // The book itself stays; SET NULL only clears its reference.
    EXPECT_EQ(db().value("SELECT cover_photo_id FROM custom_books"), "NULL");
    // The surviving membership also shows that the refused delete of the kept photo did not
    // cascade halfway.
    EXPECT_EQ(db().rows("SELECT photo_id FROM custom_book_photos"), (std::vector<Row>{{kept}}));

    db().exec("DELETE FROM custom_books");
    EXPECT_EQ(db().integer("SELECT count(*) FROM custom_book_photos"), 0);
}

// Calling prepareSchema on a current database must leave schema and rows alone but still set up
// the connection.
TEST_F(NewSchemaTest, PreparingAgainChangesNothing)
{
    photo("NULL", "'/a.jpg'");
    // Switched off by hand so that the last check proves the second call turns enforcement on, not
    // that it was left on by the first.
    db().exec("PRAGMA foreign_keys = OFF");
    // One string for the whole schema; group_concat skips the entries without a statement, which
    // are the automatic indexes.
    const std::string schemaBefore = db().value("SELECT group_concat(sql, ';') FROM sqlite_master");
    velmora::db::prepareSchema(db().handle());
    EXPECT_EQ(db().value("SELECT group_concat(sql, ';') FROM sqlite_master"), schemaBefore);
    EXPECT_EQ(db().integer("SELECT count(*) FROM photos"), 1);
    EXPECT_EQ(db().integer("PRAGMA foreign_keys"), 1);
}

} // namespace
