#pragma once

#include <string>
#include <string_view>
#include <vector>

// The current table definitions (expanded from table_columns.h), shared by creation, column additions, table
// rebuilds and the required-column checks of inserts.
namespace velmora::db::schema {

// Whether a column may hold NULL, read from its definition: the record field of such a column is an optional.
[[nodiscard]] constexpr bool isNullable(std::string_view definition)
{
    return definition.find("NOT NULL") == std::string_view::npos;
}

// Whether an insert must name the column: NOT NULL with nothing (a DEFAULT or the row key) to fill it in.
[[nodiscard]] constexpr bool isRequired(std::string_view definition)
{
    return !isNullable(definition) && definition.find("DEFAULT") == std::string_view::npos
        && definition.find("PRIMARY KEY") == std::string_view::npos;
}

struct ColumnDef {
    std::string_view name;
    std::string_view definition; // everything after the column name
    [[nodiscard]] constexpr bool nullable() const { return isNullable(definition); }
    [[nodiscard]] constexpr bool required() const { return isRequired(definition); }
};

struct TableDef {
    std::string_view name;
    std::vector<ColumnDef> columns;
    std::string_view constraints; // table constraints, empty when none
};

// Every table in creation order.
[[nodiscard]] const std::vector<TableDef>& tables();
// Throws AppError for a name outside the schema.
[[nodiscard]] const TableDef& table(std::string_view name);
[[nodiscard]] const ColumnDef& column(const TableDef& table, std::string_view name);

// "CREATE TABLE [IF NOT EXISTS] <as> (...)" with the current definition of `table`.
[[nodiscard]] std::string createTableSql(const TableDef& table, std::string_view as, bool ifNotExists);

// The indexes the hot reads walk in the order they answer, so none of them sorts or scans a whole table: the
// latest meaning (created_at, then the row id), the memory lists (photos by created_at, each photo's meanings
// oldest first), the month reads (taken_at, else created_at or passed_at) and the passed list (passed_at).
inline constexpr const char* kReadIndexes[] = {
    "CREATE INDEX IF NOT EXISTS idx_meanings_photo_id_created_at ON meanings (photo_id, created_at)",
    "CREATE INDEX IF NOT EXISTS idx_meanings_created_at ON meanings (created_at)",
    "CREATE INDEX IF NOT EXISTS idx_photos_created_at ON photos (created_at)",
    "CREATE INDEX IF NOT EXISTS idx_photos_taken_at_created_at ON photos (taken_at, created_at)",
    "CREATE INDEX IF NOT EXISTS idx_passed_photos_passed_at ON passed_photos (passed_at)",
    "CREATE INDEX IF NOT EXISTS idx_passed_photos_taken_at_passed_at ON passed_photos (taken_at, passed_at)",
};
inline constexpr const char* kCreateCustomBookPhotosPhotoIdIndex
    = "CREATE INDEX idx_custom_book_photos_photo_id ON custom_book_photos (photo_id)";
inline constexpr const char* kCreatePhotosAssetIdIndex
    = "CREATE UNIQUE INDEX IF NOT EXISTS idx_photos_asset_id ON photos(asset_id) "
      "WHERE asset_id IS NOT NULL AND asset_id != ''";
inline constexpr const char* kCreatePhotosLocalPathIndex
    = "CREATE UNIQUE INDEX IF NOT EXISTS idx_photos_local_path ON photos(local_path) "
      "WHERE local_path IS NOT NULL AND local_path != '' AND asset_id IS NULL";
inline constexpr const char* kCreatePassedPhotosAssetIdIndex
    = "CREATE UNIQUE INDEX IF NOT EXISTS idx_passed_photos_asset_id ON passed_photos(asset_id) "
      "WHERE asset_id IS NOT NULL AND asset_id != ''";
inline constexpr const char* kCreatePassedPhotosLocalPathIndex
    = "CREATE UNIQUE INDEX IF NOT EXISTS idx_passed_photos_local_path ON passed_photos(local_path) "
      "WHERE local_path IS NOT NULL AND local_path != '' AND asset_id IS NULL";

} // namespace velmora::db::schema
