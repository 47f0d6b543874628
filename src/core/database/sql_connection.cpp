/*
 * Runs SQL on one owned SQLite handle and notes which tables its commits changed. execute() and
 * select() take a prepared statement from the cache, bind the parameters, step it to the end and
 * reset it on the way out, so the next call with the same text can reuse it; a failed step throws
 * SqlError. After startTracking(), each changed row puts its table into m_pendingTables, a commit
 * moves that set into m_committedTables, and a rollback empties it.
 */
#include "core/database/sql_connection.h"

// Debian's libsqlite3 is built with the pre-update hook; the header only
// declares it when asked to.
#ifndef SQLITE_ENABLE_PREUPDATE_HOOK
#define SQLITE_ENABLE_PREUPDATE_HOOK 1
#endif
#include <sqlite3.h>

namespace velmora {

namespace {
// Resets a cached statement however the caller leaves it.
struct StatementReset {
    sqlite3_stmt* stmt;
    ~StatementReset()
    {
        // Without the reset an unfinished query would keep its read transaction open and refuse
        // new bindings. Clearing makes a parameter that a later call leaves out read as NULL
        // instead of its old value.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

void bindAll(sqlite3_stmt* stmt, const SqlParams& params)
{
    for (int i = 0; i < int(params.size()); ++i) {
        const SqlValue& v = params[size_t(i)];
        const int index = i + 1;
        if (const auto* n = std::get_if<qint64>(&v)) {
            sqlite3_bind_int64(stmt, index, *n);
        } else if (const auto* d = std::get_if<double>(&v)) {
            sqlite3_bind_double(stmt, index, *d);
        } else if (const auto* s = std::get_if<QString>(&v)) {
            const QByteArray utf8 = s->toUtf8();
            // A null QString is bound as empty text, not as NULL; that takes std::monostate.
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is gone after this branch.
            sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        } else if (const auto* b = std::get_if<QByteArray>(&v)) {
            sqlite3_bind_blob(stmt, index, b->constData(), int(b->size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_null(stmt, index);
        }
    }
}
} // namespace

bool SqlRow::isNull(int i) const
{
    return sqlite3_column_type(m_stmt, i) == SQLITE_NULL;
}

qint64 SqlRow::integer(int i) const
{
    return sqlite3_column_int64(m_stmt, i);
}

std::optional<qint64> SqlRow::optInteger(int i) const
{
    if (isNull(i))
        return std::nullopt;
    return integer(i);
}

QString SqlRow::text(int i) const
{
    // The text must be fetched before its size: the call may convert the stored value to UTF-8,
    // and the byte count has to describe the converted form.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
    return data ? QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, i)) : QString();
}

std::optional<QString> SqlRow::optText(int i) const
{
    if (isNull(i))
        return std::nullopt;
    return text(i);
}

std::optional<QByteArrayView> SqlRow::optUtf8(int i) const
{
    if (isNull(i))
        return std::nullopt;
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
    return data ? QByteArrayView(data, sqlite3_column_bytes(m_stmt, i)) : QByteArrayView();
}

QDateTime SqlRow::time(int i) const
{
    return QDateTime::fromSecsSinceEpoch(integer(i));
}

std::optional<QDateTime> SqlRow::optTime(int i) const
{
    if (isNull(i))
        return std::nullopt;
    return time(i);
}

SqlConnection::SqlConnection(sqlite3* handle)
    : m_db(handle)
{
}

SqlConnection::~SqlConnection()
{
    // Statements are finalized first, because sqlite3_close_v2 keeps the connection alive for as
    // long as one of them remains.
    for (sqlite3_stmt* stmt : std::as_const(m_statements))
        sqlite3_finalize(stmt);
    sqlite3_preupdate_hook(m_db, nullptr, nullptr);
    sqlite3_close_v2(m_db);
}

void SqlConnection::fail(int rc, const QString& sql) const
{
    // SQLite keeps only the latest error of a connection, so the message is copied before the
    // caller's StatementReset runs during unwinding.
    QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
    if (!sql.isEmpty())
        message += QStringLiteral(" (") + sql + QLatin1Char(')');
    throw SqlError(rc, message);
}

sqlite3_stmt* SqlConnection::statement(const QString& sql)
{
    auto it = m_statements.constFind(sql);
    if (it != m_statements.constEnd())
        return *it;
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const int rc
        = sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, sql);
    // Reached only after a successful prepare, so a failed text is compiled again on its next use.
    m_statements.insert(sql, stmt);
    return stmt;
}

void SqlConnection::exec(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errstr(rc));
        sqlite3_free(error);
        throw SqlError(rc, message + QStringLiteral(" (") + QString::fromUtf8(sql) + QLatin1Char(')'));
    }
}

qint64 SqlConnection::execute(const QString& sql, const SqlParams& params)
{
    sqlite3_stmt* stmt = statement(sql);
    StatementReset reset{stmt};
    bindAll(stmt, params);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE)
        fail(rc, sql);
    // SQLite updates this count for INSERT, UPDATE and DELETE only, and leaves out rows changed by
    // foreign key actions such as a cascade.
    return sqlite3_changes64(m_db);
}

// onRow must not run the same SQL text on this connection: the cache would hand it this very
// statement in the middle of its run. If onRow throws, the statement is still reset.
void SqlConnection::select(const QString& sql, const SqlParams& params, const std::function<void(const SqlRow&)>& onRow)
{
    sqlite3_stmt* stmt = statement(sql);
    StatementReset reset{stmt};
    bindAll(stmt, params);
    const SqlRow row(stmt);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        onRow(row);
    if (rc != SQLITE_DONE)
        fail(rc, sql);
}

std::optional<qint64> SqlConnection::selectInteger(const QString& sql, const SqlParams& params)
{
    std::optional<qint64> result;
    select(sql, params, [&](const SqlRow& row) {
        // A NULL becomes 0 so that the row still counts, which exists() depends on. Rows NULL and
        // 5 give 0; no rows give nothing. Later rows are stepped through but ignored.
        if (!result)
            result = row.optInteger(0).value_or(0);
    });
    return result;
}

bool SqlConnection::exists(const QString& sql, const SqlParams& params)
{
    return selectInteger(sql, params).has_value();
}

qint64 SqlConnection::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

void SqlConnection::startTracking()
{
    sqlite3_preupdate_hook(m_db, &SqlConnection::onPreUpdate, this);
    sqlite3_commit_hook(m_db, &SqlConnection::onCommit, this);
    sqlite3_rollback_hook(m_db, &SqlConnection::onRollback, this);
}

QSet<QString> SqlConnection::takeCommittedTables()
{
    QSet<QString> tables;
    tables.swap(m_committedTables);
    return tables;
}

void SqlConnection::onPreUpdate(void* self, sqlite3*, int, const char*, const char* table, qint64, qint64)
{
    auto* connection = static_cast<SqlConnection*>(self);
    // Most writes hit the same few tables; avoid building a string per row.
    for (const QString& known : std::as_const(connection->m_pendingTables)) {
        if (known == QLatin1String(table))
            return;
    }
    connection->m_pendingTables.insert(QString::fromUtf8(table));
}

// The sequence rises once per commit, however many tables changed: with photos and meanings
// pending, both names move over and it goes from 4 to 5. Returning 0 lets the commit go ahead; any
// other value would turn it into a rollback.
int SqlConnection::onCommit(void* self)
{
    auto* connection = static_cast<SqlConnection*>(self);
    if (!connection->m_pendingTables.isEmpty()) {
        connection->m_committedTables.unite(connection->m_pendingTables);
        connection->m_pendingTables.clear();
        ++connection->m_commitSequence;
    }
    return 0;
}

void SqlConnection::onRollback(void* self)
{
    static_cast<SqlConnection*>(self)->m_pendingTables.clear();
}

} // namespace velmora
