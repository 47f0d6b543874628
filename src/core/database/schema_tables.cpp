#include "core/database/schema_tables.h"

#include "core/utils/app_error.h"

namespace velmora::db::schema {

namespace {

#define VELMORA_NOW "DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER))"
constexpr std::string_view kId = "INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT";
constexpr std::string_view kNow = "INTEGER NOT NULL " VELMORA_NOW;
#undef VELMORA_NOW

std::vector<TableDef> buildTables()
{
    return {
        {"photos",
            {
                {"detail_layout", "TEXT"},
                {"id", kId},
                {"server_id", "INTEGER"},
                {"client_photo_id", "TEXT NOT NULL"},
                {"asset_id", "TEXT"},
                {"local_path", "TEXT"},
                {"remote_url", "TEXT"},
                {"taken_at", "INTEGER"},
                {"title", "TEXT"},
                {"width", "INTEGER"},
                {"height", "INTEGER"},
                {"rotation", "INTEGER NOT NULL DEFAULT 0"},
                {"relinked_at", "INTEGER"},
                {"sync_state", "TEXT NOT NULL DEFAULT 'pending'"},
                {"uploaded_at", "INTEGER"},
                {"web_selected", "INTEGER NOT NULL DEFAULT 0 CHECK (web_selected IN (0, 1))"},
                {"created_at", kNow},
            },
            {}},
        {"meanings",
            {
                {"sticky_color", "INTEGER"},
                {"id", kId},
                {"photo_id", "INTEGER NOT NULL REFERENCES photos (id)"},
                {"server_id", "INTEGER"},
                {"client_memory_id", "TEXT NOT NULL"},
                {"body", "TEXT NOT NULL DEFAULT ''"},
                {"mood", "TEXT NOT NULL DEFAULT ''"},
                {"created_at", kNow},
                {"updated_at", kNow},
            },
            {}},
        {"monthly_book_preferences",
            {
                {"id", kId},
                {"year", "INTEGER NOT NULL"},
                {"month", "INTEGER NOT NULL"},
                {"cover_photo_id", "INTEGER NOT NULL REFERENCES photos (id)"},
                {"created_at", kNow},
                {"updated_at", kNow},
            },
            "UNIQUE (year, month)"},
        {"passed_photos",
            {
                {"id", kId},
                {"asset_id", "TEXT"},
                {"local_path", "TEXT"},
                {"taken_at", "INTEGER"},
                {"passed_at", kNow},
                {"created_at", kNow},
            },
            {}},
        {"user_settings",
            {
                {"id", kId},
                {"key", "TEXT NOT NULL UNIQUE"},
                {"value", "TEXT NOT NULL"},
                {"updated_at", kNow},
            },
            {}},
        {"period_visit_status",
            {
                {"id", kId},
                {"year", "INTEGER NOT NULL"},
                {"month", "INTEGER NOT NULL"},
                {"status", "TEXT NOT NULL"},
                {"visited_at", kNow},
                {"updated_at", kNow},
            },
            "UNIQUE (year, month)"},
        {"custom_books",
            {
                {"id", kId},
                {"client_book_id", "TEXT NOT NULL UNIQUE"},
                {"web_selected", "INTEGER NOT NULL DEFAULT 0 CHECK (web_selected IN (0, 1))"},
                {"server_id", "INTEGER"},
                {"title", "TEXT NOT NULL"},
                {"cover_photo_id", "INTEGER REFERENCES photos (id) ON DELETE SET NULL"},
                {"created_at", kNow},
                {"updated_at", kNow},
            },
            {}},
        {"custom_book_photos",
            {
                {"book_id", "INTEGER NOT NULL REFERENCES custom_books (id) ON DELETE CASCADE"},
                {"photo_id", "INTEGER NOT NULL REFERENCES photos (id) ON DELETE CASCADE"},
                {"added_at", kNow},
            },
            "PRIMARY KEY (book_id, photo_id)"},
    };
}

} // namespace

const std::vector<TableDef>& tables()
{
    static const std::vector<TableDef> all = buildTables();
    return all;
}

const TableDef& table(std::string_view name)
{
    for (const TableDef& t : tables()) {
        if (t.name == name)
            return t;
    }
    throw AppError(
        QStringLiteral("Unknown table in the schema: %1").arg(QString::fromUtf8(name.data(), qsizetype(name.size()))));
}

const ColumnDef& column(const TableDef& table, std::string_view name)
{
    for (const ColumnDef& c : table.columns) {
        if (c.name == name)
            return c;
    }
    throw AppError(QStringLiteral("Unknown column %1.%2 in the schema")
                       .arg(QString::fromUtf8(table.name.data(), qsizetype(table.name.size())),
                           QString::fromUtf8(name.data(), qsizetype(name.size()))));
}

std::string createTableSql(const TableDef& table, std::string_view as, bool ifNotExists)
{
    std::string sql = ifNotExists ? "CREATE TABLE IF NOT EXISTS " : "CREATE TABLE ";
    sql += as;
    sql += " (";
    bool first = true;
    for (const ColumnDef& c : table.columns) {
        if (!first)
            sql += ", ";
        first = false;
        sql += c.name;
        sql += ' ';
        sql += c.definition;
    }
    if (!table.constraints.empty()) {
        sql += ", ";
        sql += table.constraints;
    }
    sql += ')';
    return sql;
}

} // namespace velmora::db::schema
