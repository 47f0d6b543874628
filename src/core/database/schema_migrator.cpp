#include "core/database/schema_migrator.h"

#include "core/database/schema_tables.h"
#include "core/utils/app_error.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace velmora::db {

namespace {

QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

} // namespace

SchemaMigrator::SchemaMigrator(sqlite3* db)
    : m_db(db)
{
}

void SchemaMigrator::exec(std::string_view sql)
{
    const std::string text(sql);
    char* error = nullptr;
    if (sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(m_db));
        sqlite3_free(error);
        throw AppError(QStringLiteral("%1 (while running: %2)").arg(message, qs(sql)));
    }
}

namespace {

Statement prepare(sqlite3* db, std::string_view sql)
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), int(sql.size()), &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        throw AppError(QStringLiteral("%1 (while preparing: %2)").arg(QString::fromUtf8(sqlite3_errmsg(db)), qs(sql)));
    }
    return Statement(raw);
}

// Steps once; true when a row came back.
bool stepRow(sqlite3* db, sqlite3_stmt* stmt, std::string_view sql)
{
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw AppError(QStringLiteral("%1 (while running: %2)").arg(QString::fromUtf8(sqlite3_errmsg(db)), qs(sql)));
}

} // namespace

bool SchemaMigrator::hasRow(std::string_view sql, std::string_view bind)
{
    Statement stmt = prepare(m_db, sql);
    if (sqlite3_bind_parameter_count(stmt.get()) > 0)
        sqlite3_bind_text(stmt.get(), 1, bind.data(), int(bind.size()), SQLITE_TRANSIENT);
    return stepRow(m_db, stmt.get(), sql);
}

long long SchemaMigrator::queryInt(std::string_view sql)
{
    Statement stmt = prepare(m_db, sql);
    if (!stepRow(m_db, stmt.get(), sql))
        return 0;
    return sqlite3_column_int64(stmt.get(), 0);
}

std::string SchemaMigrator::queryText(std::string_view sql)
{
    Statement stmt = prepare(m_db, sql);
    if (!stepRow(m_db, stmt.get(), sql))
        return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
    return text ? std::string(text) : std::string();
}

bool SchemaMigrator::tableExists(std::string_view table)
{
    return hasRow("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", table);
}

bool SchemaMigrator::columnExists(std::string_view table, std::string_view column)
{
    // Names come from the schema description only, never from outside input.
    std::string sql = "SELECT 1 FROM pragma_table_info('";
    sql += table;
    sql += "') WHERE name = '";
    sql += column;
    sql += "'";
    return hasRow(sql);
}

std::vector<std::string> SchemaMigrator::columnNames(std::string_view table)
{
    const std::string sql = "SELECT name FROM pragma_table_info(?)";
    Statement stmt = prepare(m_db, sql);
    sqlite3_bind_text(stmt.get(), 1, table.data(), int(table.size()), SQLITE_TRANSIENT);
    std::vector<std::string> names;
    while (stepRow(m_db, stmt.get(), sql))
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0)));
    return names;
}

void SchemaMigrator::addColumnIfMissing(std::string_view table, std::string_view column)
{
    const schema::TableDef& def = schema::table(table);
    const schema::ColumnDef& col = schema::column(def, column);
    if (columnExists(def.name, col.name))
        return;
    std::string sql = "ALTER TABLE ";
    sql += def.name;
    sql += " ADD COLUMN ";
    sql += col.name;
    sql += ' ';
    sql += col.definition;
    exec(sql);
}

void SchemaMigrator::createPartialUniqueIndexes()
{
    exec(schema::kCreatePhotosAssetIdIndex);
    exec(schema::kCreatePhotosLocalPathIndex);
    createPassedPhotosIndexes();
}

void SchemaMigrator::createPassedPhotosIndexes()
{
    exec(schema::kCreatePassedPhotosAssetIdIndex);
    exec(schema::kCreatePassedPhotosLocalPathIndex);
}

void SchemaMigrator::createSchema()
{
    for (const schema::TableDef& t : schema::tables())
        exec(schema::createTableSql(t, t.name, false));
    exec(schema::kCreateCustomBookPhotosPhotoIdIndex);
    createPartialUniqueIndexes();
    createReadIndexes();
}

void SchemaMigrator::createReadIndexes()
{
    for (const char* sql : schema::kReadIndexes)
        exec(sql);
}

void SchemaMigrator::rebuildTable(std::string_view table)
{
    const schema::TableDef& def = schema::table(table);
    const std::string name(def.name);
    const std::string copyName = "tmp_for_copy_" + name;

    // Dropping the old table must not cascade or fail on references. PRAGMA foreign_keys cannot change inside a
    // transaction, so the upgrade switches it off before it begins; this only restores it for a caller that had it on.
    const bool foreignKeys = queryInt("PRAGMA foreign_keys") != 0;
    const bool legacyAlter = queryInt("PRAGMA legacy_alter_table") != 0;
    if (foreignKeys)
        exec("PRAGMA foreign_keys = OFF;");

    // Indexes, triggers and views that go with the old table and are re-created afterwards. Indexes that SQLite
    // makes for UNIQUE constraints have no SQL and come back with the new definition.
    std::vector<std::string> dependents;
    {
        const std::string sql = "SELECT type, name, sql FROM sqlite_master WHERE tbl_name = ?;";
        Statement stmt = prepare(m_db, sql);
        sqlite3_bind_text(stmt.get(), 1, name.data(), int(name.size()), SQLITE_TRANSIENT);
        while (stepRow(m_db, stmt.get(), sql)) {
            const std::string type(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0)));
            const auto* text = sqlite3_column_text(stmt.get(), 2);
            if (type != "table" && text)
                dependents.emplace_back(reinterpret_cast<const char*>(text));
        }
    }

    exec(schema::createTableSql(def, copyName, false));
    // Keep the key counter so ids of deleted rows are not handed out again (the copy exists, so does sqlite_sequence).
    const long long sequence = queryInt("SELECT seq FROM sqlite_sequence WHERE name = '" + name + "'");

    // Every current column the old table has is copied by name; the others take their defaults. A column that a
    // step adds by rebuilding is copied too when a restored database already holds it, so no value is thrown away.
    const std::vector<std::string> oldColumns = columnNames(name);
    std::string columnList;
    for (const schema::ColumnDef& c : def.columns) {
        const bool present = std::find(oldColumns.begin(), oldColumns.end(), c.name) != oldColumns.end();
        if (!present)
            continue;
        if (!columnList.empty())
            columnList += ", ";
        columnList += c.name;
    }
    exec("INSERT INTO " + copyName + " (" + columnList + ") SELECT " + columnList + " FROM " + name + ";");
    exec("DROP TABLE " + name + ";");

    std::vector<std::string> droppedViews;
    bool legacySet = legacyAlter;
    if (!legacyAlter) {
        try {
            exec("pragma legacy_alter_table = 1;");
            legacySet = true;
        } catch (const AppError&) {
            // Without the legacy mode the rename re-checks every view; drop them and re-create them afterwards.
            const std::string sql = "SELECT name, sql FROM sqlite_master WHERE type = 'view';";
            Statement stmt = prepare(m_db, sql);
            std::vector<std::string> names;
            while (stepRow(m_db, stmt.get(), sql)) {
                names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0)));
                droppedViews.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 1)));
            }
            stmt.reset();
            for (const std::string& view : names)
                exec("DROP VIEW \"" + view + "\";");
        }
    }
    exec("ALTER TABLE " + copyName + " RENAME TO " + name);
    if (legacySet && !legacyAlter)
        exec("pragma legacy_alter_table = 0;");

    if (sequence > queryInt("SELECT seq FROM sqlite_sequence WHERE name = '" + name + "'")) {
        exec("DELETE FROM sqlite_sequence WHERE name = '" + name + "'");
        exec("INSERT INTO sqlite_sequence (name, seq) VALUES ('" + name + "', " + std::to_string(sequence) + ")");
    }

    for (const std::string& sql : dependents)
        exec(sql);
    for (const std::string& sql : droppedViews)
        exec(sql);
    if (foreignKeys)
        exec("PRAGMA foreign_keys = ON;");
}

} // namespace velmora::db
