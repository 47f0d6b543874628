/*
 * Wraps one SQLite connection for tests and turns SQLite errors into exceptions. exec is built on
 * failure, and integer on value, which is built on rows, so errors are detected in two places and
 * carry the SQL that caused them. Two free functions load whole files as bytes.
 */
#include "test_database.h"

#include <QFile>
#include <gtest/gtest.h>

#include <stdexcept>

namespace velmora::testing {

TestDatabase::TestDatabase(const QString& path)
{
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK)
        throw std::runtime_error(std::string("cannot open ") + path.toStdString());
}

TestDatabase::~TestDatabase()
{
    sqlite3_close_v2(m_db);
}

void TestDatabase::exec(const std::string& sql)
{
    const std::string error = failure(sql);
    if (!error.empty())
        throw std::runtime_error(error + " in: " + sql);
}

std::string TestDatabase::failure(const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK)
        return {};
    // SQLite may leave the message unset, and callers take an empty string as success, so a
    // failure must still give some text.
    std::string message = error ? error : "unknown error";
    // The message was allocated by SQLite and must go back through its own free function, after
    // the copy above.
    sqlite3_free(error);
    return message;
}

std::vector<Row> TestDatabase::rows(const std::string& sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        throw std::runtime_error(std::string(sqlite3_errmsg(m_db)) + " in: " + sql);
    }
    std::vector<Row> result;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Row row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            const auto* text = sqlite3_column_text(stmt, i);
            // A NULL column comes back as a null pointer, so it gets a marker text. A stored
            // string 'NULL' reads the same.
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        result.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    // The loop also ends on an error, and only SQLITE_DONE means that all rows were read.
    if (rc != SQLITE_DONE)
        throw std::runtime_error(std::string(sqlite3_errmsg(m_db)) + " in: " + sql);
    return result;
}

std::string TestDatabase::value(const std::string& sql)
{
    const auto result = rows(sql);
    if (result.empty() || result.front().empty())
        throw std::runtime_error("no value from: " + sql);
    return result.front().front();
}

long long TestDatabase::integer(const std::string& sql)
{
    // A NULL arrives as the text "NULL", which makes stoll throw.
    return std::stoll(value(sql));
}

QByteArray readFixture(const QString& name)
{
    QFile file(QStringLiteral(VELMORA_FIXTURES_DIR "/db/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + name.toStdString());
    return file.readAll();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

} // namespace velmora::testing
