// The upgrade steps from every earlier schema version to the next.
#include "core/database/schema_migrator.h"

#include "core/database/schema_tables.h"
#include "core/utils/app_error.h"

namespace velmora::db {

namespace {

constexpr const char* kNowSeconds = "CAST(strftime('%s', 'now') AS INTEGER)";

std::string createIfMissing(std::string_view table)
{
    return schema::createTableSql(schema::table(table), table, true);
}

// Lookup indexes for one step's set operations, dropped again before the step
// ends. Without them each correlated subquery scans the whole table once per
// row, and an upgrade of a big store grows with the square of its rows.
constexpr const char* kStepIndexes[][2] = {
    {"upgrade_photos_asset_id", "photos(asset_id)"},
    {"upgrade_photos_local_path", "photos(local_path)"},
    {"upgrade_passed_asset_id", "passed_photos(asset_id)"},
    {"upgrade_passed_local_path", "passed_photos(local_path)"},
};

} // namespace

void SchemaMigrator::runMigrations(int from, int to)
{
    for (int v = from; v < to; ++v)
        runStep(v);
}

void SchemaMigrator::runStep(int from)
{
    switch (from) {
    case 1:
        exec(createIfMissing("monthly_book_preferences"));
        break;
    case 2:
        addColumnIfMissing("photos", "asset_id");
        // A column of old versions only; the rebuild of the next-but-three step drops it again.
        if (!columnExists("photos", "file_size"))
            exec("ALTER TABLE photos ADD COLUMN file_size INTEGER");
        break;
    case 3:
        exec("CREATE TABLE IF NOT EXISTS skip_logs ("
             "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, asset_id TEXT NOT NULL, action TEXT NOT NULL, "
             "mode TEXT, period_start INTEGER, period_end INTEGER, "
             "created_at INTEGER NOT NULL DEFAULT (CAST(strftime('%s', 'now') AS INTEGER)))");
        exec("CREATE TABLE IF NOT EXISTS skip_status ("
             "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, asset_id TEXT NOT NULL UNIQUE, "
             "skip_count INTEGER NOT NULL DEFAULT 0, last_skipped_at INTEGER, "
             "is_skipped INTEGER NOT NULL DEFAULT 0, is_hidden INTEGER NOT NULL DEFAULT 0, "
             "created_at INTEGER NOT NULL DEFAULT (CAST(strftime('%s', 'now') AS INTEGER)), "
             "updated_at INTEGER NOT NULL DEFAULT (CAST(strftime('%s', 'now') AS INTEGER)))");
        exec(createIfMissing("user_settings"));
        exec("INSERT OR IGNORE INTO user_settings (key, value) VALUES ('skip_resurface_days', '3')");
        break;
    case 4:
        exec("DROP TABLE IF EXISTS photo_statuses");
        break;
    case 5:
        exec(createIfMissing("passed_photos"));
        if (tableExists("skip_status"))
            withStepIndexes([this] { copyPassedPhotosOutOfSkipStatus(); });
        exec("DROP TABLE IF EXISTS skip_logs");
        exec("DROP TABLE IF EXISTS skip_status");
        break;
    case 6:
        addColumnIfMissing("photos", "title");
        // Brings in web_selected, rotation, relinked_at and detail_layout with their defaults.
        rebuildTable("photos");
        break;
    case 7:
        exec(createIfMissing("period_visit_status"));
        break;
    case 8:
        withStepIndexes([this] { mergeDuplicatePhotos(); });
        exec(schema::kCreatePhotosAssetIdIndex);
        exec(schema::kCreatePhotosLocalPathIndex);
        break;
    case 9:
        exec("CREATE INDEX IF NOT EXISTS idx_meanings_photo_id ON meanings(photo_id)");
        break;
    case 10:
        if (!hasRow("SELECT 1 FROM pragma_table_info('passed_photos') WHERE name = 'local_path'"))
            rebuildTable("passed_photos");
        // Earlier desktop versions kept the file path of a passed photo in asset_id.
        exec("UPDATE passed_photos SET local_path = asset_id, asset_id = NULL WHERE asset_id IS NOT NULL");
        withStepIndexes([this] { collapseDuplicatePassedPaths(); });
        createPartialUniqueIndexes();
        break;
    case 11:
        addColumnIfMissing("photos", "web_selected");
        break;
    case 12:
        addColumnIfMissing("photos", "rotation");
        break;
    case 13:
        addColumnIfMissing("photos", "relinked_at");
        break;
    case 14:
        exec(createIfMissing("custom_books"));
        exec(createIfMissing("custom_book_photos"));
        exec("CREATE INDEX IF NOT EXISTS idx_custom_book_photos_photo_id ON custom_book_photos(photo_id)");
        break;
    case 15:
        addColumnIfMissing("custom_books", "web_selected");
        addColumnIfMissing("custom_books", "server_id");
        break;
    case 16:
        addColumnIfMissing("photos", "detail_layout");
        addColumnIfMissing("meanings", "sticky_color");
        break;
    case 17:
        // The photo_id index becomes the first half of (photo_id, created_at), which answers the same lookups.
        exec("DROP INDEX IF EXISTS idx_meanings_photo_id");
        createReadIndexes();
        break;
    default:
        break; // no step
    }
}

void SchemaMigrator::withStepIndexes(const std::function<void()>& work)
{
    for (const auto& [name, target] : kStepIndexes) {
        // passed_photos may lack a column in old versions; such an index is simply not needed.
        const std::string_view on(target);
        const std::string table(on.substr(0, on.find('(')));
        const std::string column(on.substr(on.find('(') + 1, on.size() - on.find('(') - 2));
        if (tableExists(table) && columnExists(table, column))
            exec(std::string("CREATE INDEX IF NOT EXISTS ") + name + " ON " + target);
    }
    work();
    for (const auto& [name, target] : kStepIndexes)
        exec(std::string("DROP INDEX IF EXISTS ") + name);
}

void SchemaMigrator::copyPassedPhotosOutOfSkipStatus()
{
    // One row per skip row: with duplicate photos of one asset (merged only later) a join would copy it twice.
    exec(std::string("INSERT INTO passed_photos (asset_id, taken_at, passed_at, created_at) "
                     "SELECT s.asset_id, "
                     "COALESCE((SELECT p.taken_at FROM photos p WHERE p.asset_id = s.asset_id "
                     "AND p.taken_at IS NOT NULL ORDER BY p.id LIMIT 1), "
                     "s.last_skipped_at, s.updated_at, s.created_at), "
                     "COALESCE(s.last_skipped_at, s.updated_at, s.created_at, ")
        + kNowSeconds + "), COALESCE(s.created_at, s.updated_at, " + kNowSeconds + ") "
        + "FROM skip_status s "
          "WHERE (s.is_hidden = 1 OR s.is_skipped = 1) "
          "AND NOT EXISTS (SELECT 1 FROM passed_photos pp WHERE pp.asset_id = s.asset_id)");
}

void SchemaMigrator::mergeDuplicatePhotos()
{
    // The survivor of each group is its smallest id; meanings and month covers move to it before the rest go.
    static constexpr const char* kAssetSurvivor
        = "(SELECT MIN(s.id) FROM photos s WHERE s.asset_id = (SELECT d.asset_id FROM photos d WHERE d.id = %1))";
    static constexpr const char* kAssetDuplicates
        = "(SELECT d.id FROM photos d WHERE d.asset_id IS NOT NULL AND d.asset_id != '' "
          "AND d.id != (SELECT MIN(s.id) FROM photos s WHERE s.asset_id = d.asset_id))";
    static constexpr const char* kPathSurvivor
        = "(SELECT MIN(s.id) FROM photos s WHERE s.asset_id IS NULL "
          "AND s.local_path = (SELECT d.local_path FROM photos d WHERE d.id = %1))";
    static constexpr const char* kPathDuplicates
        = "(SELECT d.id FROM photos d WHERE d.asset_id IS NULL AND d.local_path IS NOT NULL AND d.local_path != '' "
          "AND d.id != (SELECT MIN(s.id) FROM photos s WHERE s.asset_id IS NULL AND s.local_path = d.local_path))";

    const auto move = [this](const char* table, const char* column, const char* survivor, const char* duplicates) {
        const QString target = QString::fromLatin1(survivor).arg(
            QStringLiteral("%1.%2").arg(QLatin1String(table), QLatin1String(column)));
        exec(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %2 IN %4")
                 .arg(QLatin1String(table), QLatin1String(column), target, QLatin1String(duplicates))
                 .toStdString());
    };
    move("meanings", "photo_id", kAssetSurvivor, kAssetDuplicates);
    move("monthly_book_preferences", "cover_photo_id", kAssetSurvivor, kAssetDuplicates);
    exec(std::string("DELETE FROM photos WHERE id IN ") + kAssetDuplicates);
    move("meanings", "photo_id", kPathSurvivor, kPathDuplicates);
    move("monthly_book_preferences", "cover_photo_id", kPathSurvivor, kPathDuplicates);
    exec(std::string("DELETE FROM photos WHERE id IN ") + kPathDuplicates);
}

void SchemaMigrator::collapseDuplicatePassedPaths()
{
    // Moving paths out of asset_id can give two passes of one file; the unique path index that follows would
    // then fail and no upgrade could ever open the store. One pass per file is all a pass says: keep the oldest row.
    exec("DELETE FROM passed_photos WHERE asset_id IS NULL AND local_path IS NOT NULL AND local_path != '' "
         "AND id != (SELECT MIN(s.id) FROM passed_photos s WHERE s.asset_id IS NULL AND s.local_path = "
         "passed_photos.local_path)");
}

} // namespace velmora::db
