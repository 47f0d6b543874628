/*
 * Turns the column lists of table_columns.h into run-time definitions and CREATE TABLE text. The
 * two macros expand each table into a TableDef, and tables() collects them in a vector on first
 * use. table() and column() search by exact name and throw AppError when nothing matches, while
 * createTableSql() renders a definition as SQL.
 */
#include "core/database/schema_tables.h"

#include "core/database/table_columns.h"
#include "core/utils/app_error.h"

namespace velmora::db::schema {

namespace {

#define VELMORA_SCHEMA_COLUMN(field, column, Type, definition) {#column, definition},
#define VELMORA_SCHEMA_TABLE(table, Record, Companion, mapper, COLUMNS, constraints)                                   \
    {#table, {COLUMNS(VELMORA_SCHEMA_COLUMN)}, constraints},

std::vector<TableDef> buildTables()
{
    return {VELMORA_TABLES(VELMORA_SCHEMA_TABLE)};
}

#undef VELMORA_SCHEMA_TABLE
#undef VELMORA_SCHEMA_COLUMN

} // namespace

const std::vector<TableDef>& tables()
{
    // Built once and never changed afterwards, so references returned by table() stay valid while
    // the program runs.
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

// The created name comes from `as`, not from table.name, so one definition can be created under
// another name. Constraints follow the last column, where SQLite's grammar expects them.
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
