#pragma once

struct sqlite3;

namespace velmora::db {

inline constexpr int kSchemaVersion = 18;

// On a freshly opened connection: creates the current schema in an empty file, or upgrades an older one inside one
// transaction (rolled back on failure), or throws AppError for a file that is not a database or is newer than 18.
// Never truncates or overwrites a file it cannot open. Ends with PRAGMA foreign_keys = ON.
// Call it outside any transaction: it switches foreign keys off for the upgrade, which SQLite ignores inside one.
// A file at version 0 that already holds tables belongs to another program and is refused as well.
void prepareSchema(sqlite3* db);

} // namespace velmora::db
