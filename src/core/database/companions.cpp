#include "core/database/companions.h"

#include <algorithm>

namespace velmora {

namespace {
template <class T> void put(SqlColumns& out, const char* name, const Value<T>& value)
{
    if (value.isPresent())
        out.emplace_back(QString::fromLatin1(name), toSql(value.get()));
}
} // namespace

PhotosCompanion PhotosCompanion::insert(QString clientPhotoId)
{
    PhotosCompanion row;
    row.clientPhotoId = std::move(clientPhotoId);
    return row;
}

SqlColumns PhotosCompanion::columns() const
{
    SqlColumns out;
    put(out, "detail_layout", detailLayout);
    put(out, "id", id);
    put(out, "server_id", serverId);
    put(out, "client_photo_id", clientPhotoId);
    put(out, "asset_id", assetId);
    put(out, "local_path", localPath);
    put(out, "remote_url", remoteUrl);
    put(out, "taken_at", takenAt);
    put(out, "title", title);
    put(out, "width", width);
    put(out, "height", height);
    put(out, "rotation", rotation);
    put(out, "relinked_at", relinkedAt);
    put(out, "sync_state", syncState);
    put(out, "uploaded_at", uploadedAt);
    put(out, "web_selected", webSelected);
    put(out, "created_at", createdAt);
    return out;
}

MeaningsCompanion MeaningsCompanion::insert(qint64 photoId, QString clientMemoryId)
{
    MeaningsCompanion row;
    row.photoId = photoId;
    row.clientMemoryId = std::move(clientMemoryId);
    return row;
}

SqlColumns MeaningsCompanion::columns() const
{
    SqlColumns out;
    put(out, "sticky_color", stickyColor);
    put(out, "id", id);
    put(out, "photo_id", photoId);
    put(out, "server_id", serverId);
    put(out, "client_memory_id", clientMemoryId);
    put(out, "body", body);
    put(out, "mood", mood);
    put(out, "created_at", createdAt);
    put(out, "updated_at", updatedAt);
    return out;
}

MonthlyBookPreferencesCompanion MonthlyBookPreferencesCompanion::insert(qint64 year, qint64 month, qint64 coverPhotoId)
{
    MonthlyBookPreferencesCompanion row;
    row.year = year;
    row.month = month;
    row.coverPhotoId = coverPhotoId;
    return row;
}

SqlColumns MonthlyBookPreferencesCompanion::columns() const
{
    SqlColumns out;
    put(out, "id", id);
    put(out, "year", year);
    put(out, "month", month);
    put(out, "cover_photo_id", coverPhotoId);
    put(out, "created_at", createdAt);
    put(out, "updated_at", updatedAt);
    return out;
}

SqlColumns PassedPhotosCompanion::columns() const
{
    SqlColumns out;
    put(out, "id", id);
    put(out, "asset_id", assetId);
    put(out, "local_path", localPath);
    put(out, "taken_at", takenAt);
    put(out, "passed_at", passedAt);
    put(out, "created_at", createdAt);
    return out;
}

UserSettingsCompanion UserSettingsCompanion::insert(QString key, QString value)
{
    UserSettingsCompanion row;
    row.key = std::move(key);
    row.value = std::move(value);
    return row;
}

SqlColumns UserSettingsCompanion::columns() const
{
    SqlColumns out;
    put(out, "id", id);
    put(out, "key", key);
    put(out, "value", value);
    put(out, "updated_at", updatedAt);
    return out;
}

PeriodVisitStatusCompanion PeriodVisitStatusCompanion::insert(qint64 year, qint64 month, QString status)
{
    PeriodVisitStatusCompanion row;
    row.year = year;
    row.month = month;
    row.status = std::move(status);
    return row;
}

SqlColumns PeriodVisitStatusCompanion::columns() const
{
    SqlColumns out;
    put(out, "id", id);
    put(out, "year", year);
    put(out, "month", month);
    put(out, "status", status);
    put(out, "visited_at", visitedAt);
    put(out, "updated_at", updatedAt);
    return out;
}

CustomBooksCompanion CustomBooksCompanion::insert(QString clientBookId, QString title)
{
    CustomBooksCompanion row;
    row.clientBookId = std::move(clientBookId);
    row.title = std::move(title);
    return row;
}

SqlColumns CustomBooksCompanion::columns() const
{
    SqlColumns out;
    put(out, "id", id);
    put(out, "client_book_id", clientBookId);
    put(out, "web_selected", webSelected);
    put(out, "server_id", serverId);
    put(out, "title", title);
    put(out, "cover_photo_id", coverPhotoId);
    put(out, "created_at", createdAt);
    put(out, "updated_at", updatedAt);
    return out;
}

CustomBookPhotosCompanion CustomBookPhotosCompanion::insert(qint64 bookId, qint64 photoId)
{
    CustomBookPhotosCompanion row;
    row.bookId = bookId;
    row.photoId = photoId;
    return row;
}

SqlColumns CustomBookPhotosCompanion::columns() const
{
    SqlColumns out;
    put(out, "book_id", bookId);
    put(out, "photo_id", photoId);
    put(out, "added_at", addedAt);
    return out;
}

namespace detail {

qint64 insertColumns(
    SqlConnection& connection, const char* table, const SqlColumns& columns, const QStringList& required)
{
    for (const QString& name : required) {
        const bool present
            = std::any_of(columns.begin(), columns.end(), [&](const auto& c) { return c.first == name; });
        if (!present)
            throw ArgumentError(QStringLiteral("%1.%2 is required").arg(QLatin1String(table), name));
    }
    QString sql = QStringLiteral("INSERT INTO ") + QLatin1String(table);
    SqlParams params;
    if (columns.empty()) {
        sql += QStringLiteral(" DEFAULT VALUES");
    } else {
        QStringList names;
        QStringList marks;
        for (const auto& [name, value] : columns) {
            names << name;
            marks << QStringLiteral("?");
            params.push_back(value);
        }
        sql += QStringLiteral(" (") + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
            + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    connection.execute(sql, params);
    return connection.lastInsertRowId();
}

qint64 updateColumns(SqlConnection& connection, const char* table, const SqlColumns& columns, const QString& where,
    const SqlParams& whereParams)
{
    if (columns.empty())
        return 0;
    QStringList sets;
    SqlParams params;
    for (const auto& [name, value] : columns) {
        sets << name + QStringLiteral(" = ?");
        params.push_back(value);
    }
    params.insert(params.end(), whereParams.begin(), whereParams.end());
    const QString sql = QStringLiteral("UPDATE ") + QLatin1String(table) + QStringLiteral(" SET ")
        + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + where;
    return connection.execute(sql, params);
}

} // namespace detail

} // namespace velmora
