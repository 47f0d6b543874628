#include "core/database/schema.h"

#include "core/database/schema_migrator.h"
#include "core/database/store_refusal.h"
#include "core/utils/app_error.h"

#include <sqlite3.h>

#include <string>

namespace velmora::db {

namespace {

// Reads without writing: a file that is not a database fails here, before anything could touch it.
int readUserVersion(SchemaMigrator& migrator)
{
    try {
        return int(migrator.queryInt("PRAGMA user_version"));
    } catch (const AppError& e) {
        throw StoreRefusal(
            StoreRefusal::Reason::Unreadable, QStringLiteral("The database file cannot be read: %1").arg(e.message()));
    }
}

void checkVersion(SchemaMigrator& migrator, int version)
{
    if (version > kSchemaVersion) {
        throw StoreRefusal(StoreRefusal::Reason::Newer,
            QStringLiteral("The database has schema version %1, newer than this app's version %2; "
                           "it was left untouched")
                .arg(version)
                .arg(kSchemaVersion));
    }
    if (version < 0)
        throw StoreRefusal(StoreRefusal::Reason::Unreadable,
            QStringLiteral("The database has an invalid schema version %1; it was left untouched").arg(version));
    // Version 0 means a new file; one that already holds tables belongs to something else and is not ours to fill.
    if (version == 0 && migrator.hasRow("SELECT 1 FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'")) {
        throw StoreRefusal(StoreRefusal::Reason::Foreign,
            QStringLiteral("The file is an SQLite database of another program (tables but no schema "
                           "version); it was left untouched"));
    }
}

// A damaged store that still opens is never written to, so the damage cannot grow.
void checkIntegrity(SchemaMigrator& migrator)
{
    QString result;
    try {
        result = QString::fromStdString(migrator.queryText("PRAGMA quick_check(1)"));
    } catch (const AppError& e) {
        result = e.message();
    }
    if (result != QLatin1String("ok")) {
        throw StoreRefusal(StoreRefusal::Reason::Damaged,
            QStringLiteral("The database file is damaged (%1); it was left untouched").arg(result));
    }
}

} // namespace

void prepareSchema(sqlite3* db)
{
    if (!db)
        throw StateError(QStringLiteral("prepareSchema needs an open database connection"));
    SchemaMigrator migrator(db);
    const int found = readUserVersion(migrator);
    checkVersion(migrator, found);
    if (found > 0)
        checkIntegrity(migrator);
    if (found == kSchemaVersion) {
        migrator.exec("PRAGMA foreign_keys = ON");
        return;
    }

    // Creation and upgrade run without foreign key enforcement (a rebuilt table is dropped while others still
    // reference it); the pragma has no effect inside a transaction, so it is set before BEGIN.
    migrator.exec("PRAGMA foreign_keys = OFF");

    // Undoes everything and lets the connection enforce references again, though its store cannot be used.
    const auto abandon = [db] {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    };
    int version = 0;
    try {
        migrator.exec("BEGIN IMMEDIATE");
        // Read again under the write lock: the file is ours alone from here on.
        version = readUserVersion(migrator);
        checkVersion(migrator, version);
        if (version == 0) {
            migrator.createSchema();
        } else if (version < kSchemaVersion) {
            migrator.runMigrations(version, kSchemaVersion);
        }
        if (version != kSchemaVersion)
            migrator.exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
        migrator.exec("COMMIT");
    } catch (const AppError& e) {
        abandon();
        if (version > 0 && version < kSchemaVersion) {
            throw AppError(QStringLiteral("Upgrading the database from schema version %1 to %2 failed and was "
                                          "rolled back: %3")
                               .arg(version)
                               .arg(kSchemaVersion)
                               .arg(e.message()));
        }
        throw;
    } catch (...) {
        abandon();
        throw;
    }

    migrator.exec("PRAGMA foreign_keys = ON");
}

} // namespace velmora::db
