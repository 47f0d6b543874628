#pragma once

#include "core/database/sql_connection.h"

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

// Change records: insert forms take the required columns as arguments; an
// insert writes only present columns and lets SQLite apply the defaults.

struct PhotosCompanion {
    static constexpr const char* kTable = "photos";
    Value<std::optional<QString>> detailLayout{};
    Value<qint64> id{};
    Value<std::optional<qint64>> serverId{};
    Value<QString> clientPhotoId{};
    Value<std::optional<QString>> assetId{};
    Value<std::optional<QString>> localPath{};
    Value<std::optional<QString>> remoteUrl{};
    Value<std::optional<QDateTime>> takenAt{};
    Value<std::optional<QString>> title{};
    Value<std::optional<qint64>> width{};
    Value<std::optional<qint64>> height{};
    Value<qint64> rotation{};
    Value<std::optional<QDateTime>> relinkedAt{};
    Value<QString> syncState{};
    Value<std::optional<QDateTime>> uploadedAt{};
    Value<bool> webSelected{};
    Value<QDateTime> createdAt{};

    static PhotosCompanion insert(QString clientPhotoId);
    [[nodiscard]] SqlColumns columns() const;
    [[nodiscard]] static QStringList requiredColumns() { return {QStringLiteral("client_photo_id")}; }
    bool operator==(const PhotosCompanion&) const = default;
};

struct MeaningsCompanion {
    static constexpr const char* kTable = "meanings";
    Value<std::optional<qint64>> stickyColor{};
    Value<qint64> id{};
    Value<qint64> photoId{};
    Value<std::optional<qint64>> serverId{};
    Value<QString> clientMemoryId{};
    Value<QString> body{};
    Value<QString> mood{};
    Value<QDateTime> createdAt{};
    Value<QDateTime> updatedAt{};

    static MeaningsCompanion insert(qint64 photoId, QString clientMemoryId);
    [[nodiscard]] SqlColumns columns() const;
    [[nodiscard]] static QStringList requiredColumns()
    {
        return {QStringLiteral("photo_id"), QStringLiteral("client_memory_id")};
    }
    bool operator==(const MeaningsCompanion&) const = default;
};

struct MonthlyBookPreferencesCompanion {
    static constexpr const char* kTable = "monthly_book_preferences";
    Value<qint64> id{};
    Value<qint64> year{};
    Value<qint64> month{};
    Value<qint64> coverPhotoId{};
    Value<QDateTime> createdAt{};
    Value<QDateTime> updatedAt{};

    static MonthlyBookPreferencesCompanion insert(qint64 year, qint64 month, qint64 coverPhotoId);
    [[nodiscard]] SqlColumns columns() const;
    [[nodiscard]] static QStringList requiredColumns()
    {
        return {QStringLiteral("year"), QStringLiteral("month"), QStringLiteral("cover_photo_id")};
    }
    bool operator==(const MonthlyBookPreferencesCompanion&) const = default;
};

struct PassedPhotosCompanion {
    static constexpr const char* kTable = "passed_photos";
    Value<qint64> id{};
    Value<std::optional<QString>> assetId{};
    Value<std::optional<QString>> localPath{};
    Value<std::optional<QDateTime>> takenAt{};
    Value<QDateTime> passedAt{};
    Value<QDateTime> createdAt{};

    static PassedPhotosCompanion insert() { return {}; }
    [[nodiscard]] SqlColumns columns() const;
    [[nodiscard]] static QStringList requiredColumns() { return {}; }
    bool operator==(const PassedPhotosCompanion&) const = default;
};

struct UserSettingsCompanion {
    static constexpr const char* kTable = "user_settings";
    Value<qint64> id{};
    Value<QString> key{};
    Value<QString> value{};
    Value<QDateTime> updatedAt{};

    static UserSettingsCompanion insert(QString key, QString value);
    [[nodiscard]] SqlColumns columns() const;
    [[nodiscard]] static QStringList requiredColumns() { return {QStringLiteral("key"), QStringLiteral("value")}; }
    bool operator==(const UserSettingsCompanion&) const = default;
};

struct PeriodVisitStatusCompanion {
    static constexpr const char* kTable = "period_visit_status";
    Value<qint64> id{};
    Value<qint64> year{};
    Value<qint64> month{};
    Value<QString> status{};
    Value<QDateTime> visitedAt{};
    Value<QDateTime> updatedAt{};

    static PeriodVisitStatusCompanion insert(qint64 year, qint64 month, QString status);
    [[nodiscard]] SqlColumns columns() const;
    [[nodiscard]] static QStringList requiredColumns()
    {
        return {QStringLiteral("year"), QStringLiteral("month"), QStringLiteral("status")};
    }
    bool operator==(const PeriodVisitStatusCompanion&) const = default;
};

struct CustomBooksCompanion {
    static constexpr const char* kTable = "custom_books";
    Value<qint64> id{};
    Value<QString> clientBookId{};
    Value<bool> webSelected{};
    Value<std::optional<qint64>> serverId{};
    Value<QString> title{};
    Value<std::optional<qint64>> coverPhotoId{};
    Value<QDateTime> createdAt{};
    Value<QDateTime> updatedAt{};

    static CustomBooksCompanion insert(QString clientBookId, QString title);
    [[nodiscard]] SqlColumns columns() const;
    [[nodiscard]] static QStringList requiredColumns()
    {
        return {QStringLiteral("client_book_id"), QStringLiteral("title")};
    }
    bool operator==(const CustomBooksCompanion&) const = default;
};

struct CustomBookPhotosCompanion {
    static constexpr const char* kTable = "custom_book_photos";
    Value<qint64> bookId{};
    Value<qint64> photoId{};
    Value<QDateTime> addedAt{};

    static CustomBookPhotosCompanion insert(qint64 bookId, qint64 photoId);
    [[nodiscard]] SqlColumns columns() const;
    [[nodiscard]] static QStringList requiredColumns()
    {
        return {QStringLiteral("book_id"), QStringLiteral("photo_id")};
    }
    bool operator==(const CustomBookPhotosCompanion&) const = default;
};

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
