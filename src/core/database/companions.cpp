/*
 * Turns partly filled row objects into parameterised INSERT and UPDATE statements. The schema's
 * table list expands through macros into columns() and requiredColumns() for each companion, so
 * both follow the schema definitions. The insert() factories set the fields passed to them. The
 * detail functions then build the SQL from the resulting column list: values are bound as
 * parameters, while table and column names go into the text as they are.
 */
#include "core/database/companions.h"

#include "core/database/schema_tables.h"

#include <algorithm>
#include <string_view>

namespace velmora {

namespace {
// Skips a field that was not set, so an insert leaves that column to its default and an update
// leaves the stored value alone.
template <class T> void put(SqlColumns& out, const char* name, const Value<T>& value)
{
    if (value.isPresent())
        out.emplace_back(QString::fromLatin1(name), toSql(value.get()));
}
} // namespace

// Reads the member named by `field` but stores it under the SQL name from `column`; the two may
// differ.
#define VELMORA_PUT_COLUMN(field, column, Type, definition) put(out, #column, field);
// Evaluated at compile time from the column's definition, so a column that is not required adds
// nothing to the list.
#define VELMORA_REQUIRED_COLUMN(field, column, Type, definition)                                                       \
    if constexpr (db::schema::isRequired(definition))                                                                  \
        out << QStringLiteral(#column);
// The parameters must match what the table list passes, including those this expansion does not
// need. The static_assert stops the build when a companion's kTable differs from its table name in
// the list.
#define VELMORA_CHANGE_RECORD_COLUMNS(table, Record, Companion, mapper, COLUMNS, constraints)                          \
    SqlColumns Companion::columns() const                                                                              \
    {                                                                                                                  \
        SqlColumns out;                                                                                                \
        COLUMNS(VELMORA_PUT_COLUMN)                                                                                    \
        return out;                                                                                                    \
    }                                                                                                                  \
    QStringList Companion::requiredColumns()                                                                           \
    {                                                                                                                  \
        QStringList out;                                                                                               \
        COLUMNS(VELMORA_REQUIRED_COLUMN)                                                                               \
        return out;                                                                                                    \
    }                                                                                                                  \
    static_assert(std::string_view(Companion::kTable) == #table);

VELMORA_TABLES(VELMORA_CHANGE_RECORD_COLUMNS)

#undef VELMORA_CHANGE_RECORD_COLUMNS
#undef VELMORA_REQUIRED_COLUMN
#undef VELMORA_PUT_COLUMN

PhotosCompanion PhotosCompanion::insert(QString clientPhotoId)
{
    PhotosCompanion row;
    row.clientPhotoId = std::move(clientPhotoId);
    return row;
}

MeaningsCompanion MeaningsCompanion::insert(qint64 photoId, QString clientMemoryId)
{
    MeaningsCompanion row;
    row.photoId = photoId;
    row.clientMemoryId = std::move(clientMemoryId);
    return row;
}

MonthlyBookPreferencesCompanion MonthlyBookPreferencesCompanion::insert(qint64 year, qint64 month, qint64 coverPhotoId)
{
    MonthlyBookPreferencesCompanion row;
    row.year = year;
    row.month = month;
    row.coverPhotoId = coverPhotoId;
    return row;
}

UserSettingsCompanion UserSettingsCompanion::insert(QString key, QString value)
{
    UserSettingsCompanion row;
    row.key = std::move(key);
    row.value = std::move(value);
    return row;
}

PeriodVisitStatusCompanion PeriodVisitStatusCompanion::insert(qint64 year, qint64 month, QString status)
{
    PeriodVisitStatusCompanion row;
    row.year = year;
    row.month = month;
    row.status = std::move(status);
    return row;
}

CustomBooksCompanion CustomBooksCompanion::insert(QString clientBookId, QString title)
{
    CustomBooksCompanion row;
    row.clientBookId = std::move(clientBookId);
    row.title = std::move(title);
    return row;
}

CustomBookPhotosCompanion CustomBookPhotosCompanion::insert(qint64 bookId, qint64 photoId)
{
    CustomBookPhotosCompanion row;
    row.bookId = bookId;
    row.photoId = photoId;
    return row;
}

namespace detail {

// Inserts one row and answers its rowid. Columns a and b of table t give "INSERT INTO t (a, b)
// VALUES (?, ?)" with two parameters in that order.
qint64 insertColumns(
    SqlConnection& connection, const char* table, const SqlColumns& columns, const QStringList& required)
{
    // Checked before any SQL runs, so the error names the table and column instead of surfacing as
    // a constraint failure. Only presence counts: an empty string passes.
    for (const QString& name : required) {
        const bool present
            = std::any_of(columns.begin(), columns.end(), [&](const auto& c) { return c.first == name; });
        if (!present)
            throw ArgumentError(QStringLiteral("%1.%2 is required").arg(QLatin1String(table), name));
    }
    QString sql = QStringLiteral("INSERT INTO ") + QLatin1String(table);
    SqlParams params;
    // SQLite does not accept an empty column list, so a row with nothing set needs this form. It
    // is reached only when the table has no required columns, as the loop above throws otherwise.
    if (columns.empty()) {
        sql += QStringLiteral(" DEFAULT VALUES");
    } else {
        QStringList names;
        QStringList marks;
        // Names, marks and parameters grow in the same pass, which keeps each ? in step with its
        // value.
        for (const auto& [name, value] : columns) {
            names << name;
            marks << QStringLiteral("?");
            params.push_back(value);
        }
        sql += QStringLiteral(" (") + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
            + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    connection.execute(sql, params);
    // Must follow the insert directly, because another insert on this connection would replace the
    // rowid.
    return connection.lastInsertRowId();
}

// Updates the rows that match `where` and answers what execute() returns. `where` goes into the
// SQL as written, so it must not be empty and its ? marks must match whereParams in number and
// order.
qint64 updateColumns(SqlConnection& connection, const char* table, const SqlColumns& columns, const QString& where,
    const SqlParams& whereParams)
{
    // An empty SET list is a syntax error, so an update with nothing to change runs no statement
    // and answers 0, even if rows would match.
    if (columns.empty())
        return 0;
    QStringList sets;
    SqlParams params;
    for (const auto& [name, value] : columns) {
        sets << name + QStringLiteral(" = ?");
        params.push_back(value);
    }
    // The SET marks come first in the text, so the where values must follow the column values:
    // with two columns and "id = ?", the id binds as the third parameter.
    params.insert(params.end(), whereParams.begin(), whereParams.end());
    const QString sql = QStringLiteral("UPDATE ") + QLatin1String(table) + QStringLiteral(" SET ")
        + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + where;
    return connection.execute(sql, params);
}

} // namespace detail

} // namespace velmora
