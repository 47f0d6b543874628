#pragma once

#include "support/temp_files.h"

#include <QByteArray>
#include <QString>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace velmora::testing {

using Row = std::vector<std::string>;

// A raw connection for building and inspecting database files. Every value reads back as text, NULL as "NULL".
class TestDatabase {
public:
    explicit TestDatabase(const QString& path);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    [[nodiscard]] sqlite3* handle() const { return m_db; }
    void exec(const std::string& sql);
    [[nodiscard]] std::vector<Row> rows(const std::string& sql);
    [[nodiscard]] std::string value(const std::string& sql);
    [[nodiscard]] long long integer(const std::string& sql);
    // Runs a statement expected to fail; answers SQLite's message, or "" when it succeeded.
    [[nodiscard]] std::string failure(const std::string& sql);

private:
    sqlite3* m_db = nullptr;
};

[[nodiscard]] QByteArray readFixture(const QString& name);
[[nodiscard]] QByteArray fileBytes(const QString& path);

} // namespace velmora::testing
