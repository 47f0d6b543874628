#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace velmora::db {

// Creates and upgrades the schema on one connection. Every statement failure throws AppError carrying SQLite's
// message; the caller owns the surrounding transaction.
class SchemaMigrator {
public:
    explicit SchemaMigrator(sqlite3* db);

    void createSchema();
    // Runs the step from v to v + 1 for every v in [from, to).
    void runMigrations(int from, int to);

    // Statement helpers over the raw connection.
    void exec(std::string_view sql);
    [[nodiscard]] bool hasRow(std::string_view sql, std::string_view bind = {});
    [[nodiscard]] long long queryInt(std::string_view sql);
    // The first column of the first row as text; empty without a row.
    [[nodiscard]] std::string queryText(std::string_view sql);

    [[nodiscard]] bool tableExists(std::string_view table);
    [[nodiscard]] bool columnExists(std::string_view table, std::string_view column);
    void addColumnIfMissing(std::string_view table, std::string_view column);
    // Recreates `table` with its current definition and copies the rows over: columns the old table lacks take their
    // defaults, columns the current definition lacks are dropped.
    void rebuildTable(std::string_view table);

    void createPartialUniqueIndexes();
    void createPassedPhotosIndexes();
    // The indexes of the hot reads (schema_tables.h), made once a store reaches the current tables.
    void createReadIndexes();

private:
    void runStep(int from);
    // Runs work with lookup indexes on the columns the old-data merges match on.
    void withStepIndexes(const std::function<void()>& work);
    void mergeDuplicatePhotos();
    void copyPassedPhotosOutOfSkipStatus();
    void collapseDuplicatePassedPaths();
    [[nodiscard]] std::vector<std::string> columnNames(std::string_view table);

    sqlite3* m_db;
};

} // namespace velmora::db
