/*
 * Generates, for the tables in VELMORA_TABLES, a function that lists the columns for a SELECT and
 * a function that reads a row into the record. Both expand the same column list, so the order of
 * the names and the order of the reads cannot drift apart. Static checks on that list stop the
 * build when a field's type and its column's nullability disagree.
 */
#include "core/database/row_mappers.h"

#include "core/database/schema_tables.h"

#include <QStringList>
#include <type_traits>

namespace velmora::rows {

namespace {

// With alias "p" the names id and title give "p.id, p.title"; an empty alias gives "id, title".
QString columnList(std::initializer_list<const char*> names, const QString& alias)
{
    QStringList out;
    for (const char* name : names)
        out << (alias.isEmpty() ? QString() : alias + QLatin1Char('.')) + QLatin1String(name);
    return out.join(QStringLiteral(", "));
}

// One reader per field type; a field of a type without one does not compile.
void read(const SqlRow& r, int i, qint64& out)
{
    out = r.integer(i);
}
void read(const SqlRow& r, int i, std::optional<qint64>& out)
{
    out = r.optInteger(i);
}
void read(const SqlRow& r, int i, QString& out)
{
    out = r.text(i);
}
void read(const SqlRow& r, int i, std::optional<QString>& out)
{
    out = r.optText(i);
}
void read(const SqlRow& r, int i, bool& out)
{
    out = r.truth(i);
}
void read(const SqlRow& r, int i, QDateTime& out)
{
    out = r.time(i);
}
void read(const SqlRow& r, int i, std::optional<QDateTime>& out)
{
    out = r.optTime(i);
}

template <class T> inline constexpr bool kIsOptional = false;
// Matches any std::optional, so std::optional<qint64> gives true while plain qint64 falls back to
// false above.
template <class T> inline constexpr bool kIsOptional<std::optional<T>> = true;

// A nullable column read into a plain field would turn NULL into 0 or "" without a word; a NOT NULL column in an
// optional would claim NULLs that cannot exist.
#define VELMORA_CHECK_NULLABLE(field, column, Type, definition)                                                        \
    static_assert(db::schema::isNullable(definition) == kIsOptional<Type>,                                             \
        #column ": the field must be std::optional exactly when the column may hold NULL");
#define VELMORA_CHECK_TABLE(table, Record, Companion, mapper, COLUMNS, constraints) COLUMNS(VELMORA_CHECK_NULLABLE)
// Expands to static assertions alone, so the check costs nothing at run time.
VELMORA_TABLES(VELMORA_CHECK_TABLE)
#undef VELMORA_CHECK_TABLE
#undef VELMORA_CHECK_NULLABLE

} // namespace

// The trailing comma after the last name is legal inside the braces of columnList's argument.
#define VELMORA_COLUMN_NAME(field, column, Type, definition) #column,
// The type of the field picks the read() overload. Columns are taken by position, not name: with
// first = 3 the fields come from columns 3, 4, 5 and so on, so a query must select them side by
// side in list order.
#define VELMORA_READ_FIELD(field, column, Type, definition) read(row, first++, record.field);
#define VELMORA_MAPPER(table, Record, Companion, mapper, COLUMNS, constraints)                                         \
    QString mapper##Columns(const QString& alias)                                                                      \
    {                                                                                                                  \
        return columnList({COLUMNS(VELMORA_COLUMN_NAME)}, alias);                                                      \
    }                                                                                                                  \
    Record mapper(const SqlRow& row, int first)                                                                        \
    {                                                                                                                  \
        Record record;                                                                                                 \
        COLUMNS(VELMORA_READ_FIELD)                                                                                    \
        return record;                                                                                                 \
    }

// A table whose mapper is photo yields photoColumns() and photo(); callers reach them through the
// hand-written declarations in row_mappers.h.
VELMORA_TABLES(VELMORA_MAPPER)

#undef VELMORA_MAPPER
#undef VELMORA_READ_FIELD
#undef VELMORA_COLUMN_NAME

} // namespace velmora::rows
