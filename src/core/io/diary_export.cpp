#include "core/io/diary_export.h"

#include "core/database/app_database.h"
#include "core/database/schema.h"
#include "core/database/sql_connection.h"
#include "core/io/atomic_write.h"
#include "core/io/export_json.h"
#include "core/utils/app_error.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace velmora {

namespace {

QString textOf(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    QString out;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    const bool failed
        = sqlite3_errcode(db) != SQLITE_OK && sqlite3_errcode(db) != SQLITE_ROW && sqlite3_errcode(db) != SQLITE_DONE;
    const QString error = failed ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    sqlite3_finalize(statement);
    if (failed)
        throw AppError(QStringLiteral("the file cannot be read: %1").arg(error));
    return out;
}

} // namespace

void prepareReadOnlyDiary(sqlite3* db)
{
    const int version = textOf(db, "PRAGMA user_version").toInt();
    if (version == 0)
        throw AppError(QStringLiteral("the file is not a Velmora diary"));
    if (version > db::kSchemaVersion) {
        throw AppError(QStringLiteral("the diary was written by a newer version of Velmora (schema %1, this one "
                                      "reads %2); update Velmora")
                           .arg(version)
                           .arg(db::kSchemaVersion));
    }
    if (version < db::kSchemaVersion) {
        throw AppError(QStringLiteral("the diary is from an older version of Velmora (schema %1); open Velmora "
                                      "once to bring it up to date")
                           .arg(version));
    }
    const QString check = textOf(db, "PRAGMA quick_check(1)");
    if (check != QLatin1String("ok"))
        throw AppError(QStringLiteral("the diary file is damaged (%1)").arg(check));
    textOf(db, "PRAGMA query_only = ON");
}

QCoro::Task<> exportDiaryFile(QString database, QString target)
{
    // Opening would create a missing file.
    if (!QFileInfo(database).isFile())
        throw AppError(QStringLiteral("no diary at %1").arg(database));
    AppDatabase store(database, prepareReadOnlyDiary);
    co_await writeDiaryExport(store, std::move(target));
}

namespace {

void writeRows(SqlConnection& c, AtomicFileWriter& file)
{
    // Straight from the rows' own UTF-8 to the file: turning every text into
    // a QString and back cost more than reading the store. Newest photos
    // first, each photo's meanings oldest first, as every list of memories.
    ExportJsonWriter json(true);
    qint64 photoId = 0;
    bool open = false;
    c.select(QStringLiteral("SELECT p.id, p.client_photo_id, p.asset_id, p.local_path, p.title, p.taken_at, p.width, "
                            "p.height, p.created_at, m.id, m.client_memory_id, m.body, m.mood, m.created_at, "
                            "m.updated_at FROM photos p LEFT OUTER JOIN meanings m ON m.photo_id = p.id "
                            "ORDER BY p.created_at DESC, p.id DESC, m.created_at ASC, m.id ASC"),
        {}, [&](const SqlRow& r) {
            if (!open || r.integer(0) != photoId) {
                if (open)
                    json.endPhoto();
                if (json.pendingUtf8().size() >= ExportJsonWriter::kChunk) {
                    file.write(json.pendingUtf8());
                    json.dropPending();
                }
                photoId = r.integer(0);
                open = true;
                json.beginPhoto({r.optUtf8(1), r.optUtf8(2), r.optUtf8(3), r.optUtf8(4), r.optInteger(5),
                    r.optInteger(6), r.optInteger(7), r.integer(8)});
            }
            if (!r.isNull(9))
                json.addMeaning({r.optUtf8(10), r.optUtf8(11), r.optUtf8(12), r.integer(13), r.integer(14)});
        });
    if (open)
        json.endPhoto();
    json.finish();
    file.write(json.pendingUtf8());
}

} // namespace

QCoro::Task<> writeDiaryExport(AppDatabase& store, QString target)
{
    // Streamed from the rows to the file in pieces on the store's worker: a
    // large diary is never held whole, as rows or as text, and the window
    // never waits on the disk.
    auto job = store.run([target](SqlConnection& c) {
        AtomicFileWriter file(target);
        writeRows(c, file);
        file.commit();
    });
    // The job as a named task: GCC 12 destroys a capturing lambda written
    // inside the co_await expression twice.
    co_await job;
}

} // namespace velmora
