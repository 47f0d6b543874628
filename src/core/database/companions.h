#pragma once

#include "core/database/sql_connection.h"
#include "core/database/table_columns.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora {

// One column of a change record: absent (not written at all) or set to a
// value. For a nullable column T is std::optional<X>, so "set to NULL" is
// Value<std::optional<X>>(std::nullopt) and stays distinct from absent.
template <class T> class Value {
public:
    Value() = default;
    template <class U>
    requires(std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, Value>)
        Value(U&& value) // NOLINT(google-explicit-constructor): reads like an assignment
        : m_value(std::in_place, std::forward<U>(value))
    {
    }
    static Value absent() { return {}; }

    [[nodiscard]] bool isPresent() const { return m_value.has_value(); }
    [[nodiscard]] const T& get() const { return *m_value; }
    bool operator==(const Value&) const = default;

private:
    std::optional<T> m_value;
};

using SqlColumns = std::vector<std::pair<QString, SqlValue>>;

// Change records: one Value per column of the table (from table_columns.h).
// Insert forms take the required columns as arguments; an insert writes only
// present columns and lets SQLite apply the defaults.

#define VELMORA_CHANGE_FIELD(field, column, Type, definition) Value<Type> field{};
// What every change record has besides its insert form: the table, the
// columns, and the columns an insert must name (NOT NULL without a default).
#define VELMORA_CHANGE_RECORD(Self, table, COLUMNS)                                                                    \
    static constexpr const char* kTable = #table;                                                                      \
    COLUMNS(VELMORA_CHANGE_FIELD)                                                                                      \
    [[nodiscard]] SqlColumns columns() const;                                                                          \
    [[nodiscard]] static QStringList requiredColumns();                                                                \
    bool operator==(const Self&) const = default;

struct PhotosCompanion {
    VELMORA_CHANGE_RECORD(PhotosCompanion, photos, VELMORA_PHOTOS_COLUMNS)
    static PhotosCompanion insert(QString clientPhotoId);
};

struct MeaningsCompanion {
    VELMORA_CHANGE_RECORD(MeaningsCompanion, meanings, VELMORA_MEANINGS_COLUMNS)
    static MeaningsCompanion insert(qint64 photoId, QString clientMemoryId);
};

struct MonthlyBookPreferencesCompanion {
    VELMORA_CHANGE_RECORD(
        MonthlyBookPreferencesCompanion, monthly_book_preferences, VELMORA_MONTHLY_BOOK_PREFERENCES_COLUMNS)
    static MonthlyBookPreferencesCompanion insert(qint64 year, qint64 month, qint64 coverPhotoId);
};

struct PassedPhotosCompanion {
    VELMORA_CHANGE_RECORD(PassedPhotosCompanion, passed_photos, VELMORA_PASSED_PHOTOS_COLUMNS)
    static PassedPhotosCompanion insert() { return {}; }
};

struct UserSettingsCompanion {
    VELMORA_CHANGE_RECORD(UserSettingsCompanion, user_settings, VELMORA_USER_SETTINGS_COLUMNS)
    static UserSettingsCompanion insert(QString key, QString value);
};

struct PeriodVisitStatusCompanion {
    VELMORA_CHANGE_RECORD(PeriodVisitStatusCompanion, period_visit_status, VELMORA_PERIOD_VISIT_STATUS_COLUMNS)
    static PeriodVisitStatusCompanion insert(qint64 year, qint64 month, QString status);
};

struct CustomBooksCompanion {
    VELMORA_CHANGE_RECORD(CustomBooksCompanion, custom_books, VELMORA_CUSTOM_BOOKS_COLUMNS)
    static CustomBooksCompanion insert(QString clientBookId, QString title);
};

struct CustomBookPhotosCompanion {
    VELMORA_CHANGE_RECORD(CustomBookPhotosCompanion, custom_book_photos, VELMORA_CUSTOM_BOOK_PHOTOS_COLUMNS)
    static CustomBookPhotosCompanion insert(qint64 bookId, qint64 photoId);
};

#undef VELMORA_CHANGE_RECORD
#undef VELMORA_CHANGE_FIELD

namespace detail {
qint64 insertColumns(
    SqlConnection& connection, const char* table, const SqlColumns& columns, const QStringList& required);
qint64 updateColumns(SqlConnection& connection, const char* table, const SqlColumns& columns, const QString& where,
    const SqlParams& whereParams);
} // namespace detail

// Inserts the present columns of a change record and answers the new rowid.
// A missing required column throws ArgumentError before any SQL runs.
template <class Companion> qint64 insertRow(SqlConnection& connection, const Companion& row)
{
    return detail::insertColumns(connection, Companion::kTable, row.columns(), Companion::requiredColumns());
}

// Updates the present columns of the rows matching where (a fixed SQL condition
// with ? placeholders for whereParams); answers the number of rows changed.
template <class Companion>
qint64 updateRows(
    SqlConnection& connection, const Companion& change, const QString& where, const SqlParams& whereParams)
{
    return detail::updateColumns(connection, Companion::kTable, change.columns(), where, whereParams);
}

} // namespace velmora
