#pragma once

#include "core/utils/app_error.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace velmora {

// A value bound to or read from SQL; std::monostate is NULL.
using SqlValue = std::variant<std::monostate, qint64, double, QString, QByteArray>;
using SqlParams = std::vector<SqlValue>;

// Conversions used when binding. Times are whole seconds since the epoch.
inline SqlValue toSql(std::nullopt_t)
{
    return {};
}
inline SqlValue toSql(qint64 v)
{
    return v;
}
inline SqlValue toSql(int v)
{
    return qint64(v);
}
inline SqlValue toSql(bool v)
{
    return qint64(v ? 1 : 0);
}
inline SqlValue toSql(const QString& v)
{
    return v;
}
inline SqlValue toSql(const char* v)
{
    return QString::fromUtf8(v);
}
inline SqlValue toSql(const QDateTime& v)
{
    return qint64(v.toSecsSinceEpoch());
}
template <class T> SqlValue toSql(const std::optional<T>& v)
{
    return v ? toSql(*v) : SqlValue{};
}

// A failed SQLite call; code() is the extended result code.
class SqlError : public AppError {
public:
    SqlError(int code, QString message)
        : AppError(std::move(message))
        , m_code(code)
    {
    }
    [[nodiscard]] int code() const { return m_code; }

private:
    int m_code;
};

// The current row of a running statement. Only valid inside the row callback.
class SqlRow {
public:
    explicit SqlRow(sqlite3_stmt* stmt)
        : m_stmt(stmt)
    {
    }
    [[nodiscard]] bool isNull(int i) const;
    [[nodiscard]] qint64 integer(int i) const;
    [[nodiscard]] std::optional<qint64> optInteger(int i) const;
    [[nodiscard]] QString text(int i) const;
    [[nodiscard]] std::optional<QString> optText(int i) const;
    // The stored bytes as they are, valid until the next row; null for NULL.
    [[nodiscard]] std::optional<QByteArrayView> optUtf8(int i) const;
    [[nodiscard]] bool truth(int i) const { return integer(i) != 0; }
    // Stored epoch seconds, read back as local time.
    [[nodiscard]] QDateTime time(int i) const;
    [[nodiscard]] std::optional<QDateTime> optTime(int i) const;

private:
    sqlite3_stmt* m_stmt;
};

// The one connection to the database file. Lives on the database worker and is
// never touched from another thread. Prepared statements are cached by text.
// Tables changed by writes are collected (pre-update hook) and counted as
// committed only when their transaction commits; a rollback forgets them.
class SqlConnection {
public:
    explicit SqlConnection(sqlite3* handle); // takes ownership
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    [[nodiscard]] sqlite3* handle() const { return m_db; }

    // Runs statements without parameters (may hold several).
    void exec(const char* sql) { exec(m_db, sql); }
    static void exec(sqlite3* db, const char* sql);
    // Runs one statement; answers the number of rows it changed.
    qint64 execute(const QString& sql, const SqlParams& params = {});
    // Runs one query, calling onRow for every row.
    void select(const QString& sql, const SqlParams& params, const std::function<void(const SqlRow&)>& onRow);
    // The first column of the first row, or nothing when there is no row.
    [[nodiscard]] std::optional<qint64> selectInteger(const QString& sql, const SqlParams& params = {});
    [[nodiscard]] bool exists(const QString& sql, const SqlParams& params = {});
    [[nodiscard]] qint64 lastInsertRowId() const;

    // Starts collecting changed tables. Called once the schema is in place.
    void startTracking();
    // Rises by one with every commit that changed a table.
    [[nodiscard]] quint64 commitSequence() const { return m_commitSequence; }
    [[nodiscard]] QSet<QString> takeCommittedTables();
    void forgetPendingTables() { m_pendingTables.clear(); }

private:
    sqlite3_stmt* statement(const QString& sql);
    [[noreturn]] void fail(int rc, const QString& sql) const;

    static void onPreUpdate(void* self, sqlite3*, int, const char*, const char* table, qint64, qint64);
    static int onCommit(void* self);
    static void onRollback(void* self);

    sqlite3* m_db;
    QHash<QString, sqlite3_stmt*> m_statements;
    QSet<QString> m_pendingTables;
    QSet<QString> m_committedTables;
    quint64 m_commitSequence = 0;
};

} // namespace velmora
