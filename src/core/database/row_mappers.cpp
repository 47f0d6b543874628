#include "core/database/row_mappers.h"

#include <QStringList>

namespace velmora::rows {

namespace {
QString columnList(std::initializer_list<const char*> names, const QString& alias)
{
    QStringList out;
    for (const char* name : names)
        out << (alias.isEmpty() ? QString() : alias + QLatin1Char('.')) + QLatin1String(name);
    return out.join(QStringLiteral(", "));
}
} // namespace

QString photoColumns(const QString& alias)
{
    return columnList({"detail_layout", "id", "server_id", "client_photo_id", "asset_id", "local_path", "remote_url",
                          "taken_at", "title", "width", "height", "rotation", "relinked_at", "sync_state",
                          "uploaded_at", "web_selected", "created_at"},
        alias);
}

QString meaningColumns(const QString& alias)
{
    return columnList(
        {"sticky_color", "id", "photo_id", "server_id", "client_memory_id", "body", "mood", "created_at", "updated_at"},
        alias);
}

QString monthlyBookPreferenceColumns(const QString& alias)
{
    return columnList({"id", "year", "month", "cover_photo_id", "created_at", "updated_at"}, alias);
}

QString passedPhotoColumns(const QString& alias)
{
    return columnList({"id", "asset_id", "local_path", "taken_at", "passed_at", "created_at"}, alias);
}

QString userSettingColumns(const QString& alias)
{
    return columnList({"id", "key", "value", "updated_at"}, alias);
}

QString periodVisitColumns(const QString& alias)
{
    return columnList({"id", "year", "month", "status", "visited_at", "updated_at"}, alias);
}

QString customBookColumns(const QString& alias)
{
    return columnList(
        {"id", "client_book_id", "web_selected", "server_id", "title", "cover_photo_id", "created_at", "updated_at"},
        alias);
}

QString customBookPhotoColumns(const QString& alias)
{
    return columnList({"book_id", "photo_id", "added_at"}, alias);
}

Photo photo(const SqlRow& r, int c)
{
    Photo p;
    p.detailLayout = r.optText(c + 0);
    p.id = r.integer(c + 1);
    p.serverId = r.optInteger(c + 2);
    p.clientPhotoId = r.text(c + 3);
    p.assetId = r.optText(c + 4);
    p.localPath = r.optText(c + 5);
    p.remoteUrl = r.optText(c + 6);
    p.takenAt = r.optTime(c + 7);
    p.title = r.optText(c + 8);
    p.width = r.optInteger(c + 9);
    p.height = r.optInteger(c + 10);
    p.rotation = r.integer(c + 11);
    p.relinkedAt = r.optTime(c + 12);
    p.syncState = r.text(c + 13);
    p.uploadedAt = r.optTime(c + 14);
    p.webSelected = r.truth(c + 15);
    p.createdAt = r.time(c + 16);
    return p;
}

Meaning meaning(const SqlRow& r, int c)
{
    Meaning m;
    m.stickyColor = r.optInteger(c + 0);
    m.id = r.integer(c + 1);
    m.photoId = r.integer(c + 2);
    m.serverId = r.optInteger(c + 3);
    m.clientMemoryId = r.text(c + 4);
    m.body = r.text(c + 5);
    m.mood = r.text(c + 6);
    m.createdAt = r.time(c + 7);
    m.updatedAt = r.time(c + 8);
    return m;
}

MonthlyBookPreference monthlyBookPreference(const SqlRow& r, int c)
{
    return {r.integer(c), r.integer(c + 1), r.integer(c + 2), r.integer(c + 3), r.time(c + 4), r.time(c + 5)};
}

PassedPhoto passedPhoto(const SqlRow& r, int c)
{
    return {r.integer(c), r.optText(c + 1), r.optText(c + 2), r.optTime(c + 3), r.time(c + 4), r.time(c + 5)};
}

UserSetting userSetting(const SqlRow& r, int c)
{
    return {r.integer(c), r.text(c + 1), r.text(c + 2), r.time(c + 3)};
}

PeriodVisitStatusData periodVisit(const SqlRow& r, int c)
{
    return {r.integer(c), r.integer(c + 1), r.integer(c + 2), r.text(c + 3), r.time(c + 4), r.time(c + 5)};
}

CustomBookRow customBook(const SqlRow& r, int c)
{
    return {r.integer(c), r.text(c + 1), r.truth(c + 2), r.optInteger(c + 3), r.text(c + 4), r.optInteger(c + 5),
        r.time(c + 6), r.time(c + 7)};
}

CustomBookPhoto customBookPhoto(const SqlRow& r, int c)
{
    return {r.integer(c), r.integer(c + 1), r.time(c + 2)};
}

} // namespace velmora::rows
