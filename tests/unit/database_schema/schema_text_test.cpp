/*
 * Pins the SQL text that the schema code generates for its tables. The test builds the expected
 * statements by hand, walks schema::tables() and compares each createTableSql result as a plain
 * string, so column order, spacing and default clauses all count. A last check runs the same
 * generator with another table name and with its flag set to true.
 */
#include "core/database/schema_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace schema = velmora::db::schema;

namespace {

// The table text as stored databases hold it in sqlite_master; upgrades compare against it, so it must not drift
// by a byte when the table descriptions change shape.
TEST(SchemaTextTest, EveryTableKeepsItsStoredText)
{
    // Seven of the eight tables use this id column. custom_book_photos does not, because its key
    // is the pair book_id and photo_id.
    const std::string id = "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT";
    // Starts with the column type, so the text before it must end in a column name and one space,
    // as in "created_at " + now. SQLite requires the outer parentheses around a default that is an
    // expression.
    const std::string now = "INTEGER NOT NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER))";
    // Keyed by table name, so the order of schema::tables() does not matter here, while the order
    // of columns inside a statement does.
    const std::map<std::string, std::string> expected = {
        {"photos",
            "CREATE TABLE photos (detail_layout TEXT, " + id
                + ", server_id INTEGER, client_photo_id TEXT NOT NULL, asset_id TEXT, local_path TEXT, "
                  "remote_url TEXT, taken_at INTEGER, title TEXT, width INTEGER, height INTEGER, "
                  "rotation INTEGER NOT NULL DEFAULT 0, relinked_at INTEGER, "
                  "sync_state TEXT NOT NULL DEFAULT 'pending', uploaded_at INTEGER, "
                  "web_selected INTEGER NOT NULL DEFAULT 0 CHECK (web_selected IN (0, 1)), created_at "
                + now + ")"},
        {"meanings",
            "CREATE TABLE meanings (sticky_color INTEGER, " + id
                + ", photo_id INTEGER NOT NULL REFERENCES photos (id), server_id INTEGER, "
                  "client_memory_id TEXT NOT NULL, body TEXT NOT NULL DEFAULT '', mood TEXT NOT NULL DEFAULT '', "
                  "created_at "
                + now + ", updated_at " + now + ")"},
        {"monthly_book_preferences",
            "CREATE TABLE monthly_book_preferences (" + id
                + ", year INTEGER NOT NULL, month INTEGER NOT NULL, "
                  "cover_photo_id INTEGER NOT NULL REFERENCES photos (id), created_at "
                + now + ", updated_at " + now + ", UNIQUE (year, month))"},
        {"passed_photos",
            "CREATE TABLE passed_photos (" + id + ", asset_id TEXT, local_path TEXT, taken_at INTEGER, passed_at " + now
                + ", created_at " + now + ")"},
        {"user_settings",
            "CREATE TABLE user_settings (" + id + ", key TEXT NOT NULL UNIQUE, value TEXT NOT NULL, updated_at " + now
                + ")"},
        {"period_visit_status",
            "CREATE TABLE period_visit_status (" + id
                + ", year INTEGER NOT NULL, month INTEGER NOT NULL, status TEXT NOT NULL, visited_at " + now
                + ", updated_at " + now + ", UNIQUE (year, month))"},
        {"custom_books",
            "CREATE TABLE custom_books (" + id
                + ", client_book_id TEXT NOT NULL UNIQUE, "
                  "web_selected INTEGER NOT NULL DEFAULT 0 CHECK (web_selected IN (0, 1)), server_id INTEGER, "
                  "title TEXT NOT NULL, cover_photo_id INTEGER REFERENCES photos (id) ON DELETE SET NULL, "
                  "created_at "
                + now + ", updated_at " + now + ")"},
        {"custom_book_photos",
            "CREATE TABLE custom_book_photos (book_id INTEGER NOT NULL REFERENCES custom_books (id) ON DELETE CASCADE, "
            "photo_id INTEGER NOT NULL REFERENCES photos (id) ON DELETE CASCADE, added_at "
                + now + ", PRIMARY KEY (book_id, photo_id))"},
    };
    // Together with the lookup by name below, this catches a table that was added or dropped on
    // one side only.
    ASSERT_EQ(schema::tables().size(), expected.size());
    for (const schema::TableDef& table : schema::tables()) {
        const std::string name(table.name);
        SCOPED_TRACE(name);
        // Fatal on purpose: with an unknown name, expected.at(name) below would throw instead of
        // reporting which table is missing.
        ASSERT_EQ(expected.count(name), 1u);
        EXPECT_EQ(schema::createTableSql(table, table.name, false), expected.at(name));
    }
    // Only the name and the IF NOT EXISTS clause may differ from the stored form; the column list
    // stays the same.
    EXPECT_EQ(schema::createTableSql(schema::table("user_settings"), "tmp_for_copy_user_settings", true),
        "CREATE TABLE IF NOT EXISTS tmp_for_copy_user_settings (" + id
            + ", key TEXT NOT NULL UNIQUE, value TEXT NOT NULL, updated_at " + now + ")");
}

} // namespace
