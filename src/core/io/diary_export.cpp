#include "core/io/diary_export.h"

#include "core/database/app_database.h"
#include "core/database/daos/memory_dao.h"
#include "core/database/schema.h"
#include "core/io/atomic_write.h"
#include "core/io/export_json.h"
#include "core/models/memory_item.h"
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

QCoro::Task<> writeDiaryExport(AppDatabase& store, QString target)
{
    // Streamed from the rows to the file in pieces on the store's worker: a
    // large diary is never held whole, as rows or as text, and the window
    // never waits on the disk.
    auto job = store.run([target](SqlConnection& c) {
        AtomicFileWriter file(target);
        ExportJsonWriter json(true);
        MemoryDao::forEachOfAllMemories(c, [&](const PhotoWithAllMeanings& item) {
            json.add(item);
            if (json.pending() >= ExportJsonWriter::kChunk)
                file.write(json.takeUtf8());
        });
        file.write(json.finishUtf8());
        file.commit();
    });
    // The job as a named task: GCC 12 destroys a capturing lambda written
    // inside the co_await expression twice.
    co_await job;
}

} // namespace velmora
