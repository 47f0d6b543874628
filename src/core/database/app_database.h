#pragma once

#include "core/database/sql_connection.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace velmora {

class PhotoDao;
class PassedPhotosDao;
class PeriodVisitDao;
class MeaningDao;
class MemoryDao;
class CustomBookDao;

// The one database of the app. A single worker thread owns the only SQLite
// connection and runs jobs one at a time, in the order they were asked for;
// callers co_await them and resume on the thread that owns this object (the
// GUI thread). The file is opened, created or upgraded by the first job.
//
// After a job whose writes committed, tablesCommitted() is emitted on the GUI
// thread before the caller resumes; a rolled-back transaction emits nothing.
//
// Tasks may be co_awaited straight from the call; only a braced list inside
// the co_await expression needs a local (see core/utils/fire_and_forget.h).
class AppDatabase : public QObject {
    Q_OBJECT
public:
    // Brings a freshly opened connection to the current schema; by default
    // db::prepareSchema (creates, upgrades, or refuses a file it cannot use).
    using SchemaPreparer = std::function<void(sqlite3*)>;

    explicit AppDatabase(QObject* parent = nullptr);
    explicit AppDatabase(QString filePath, SchemaPreparer prepare = {}, QObject* parent = nullptr);
    // Waits for the queued jobs, then closes the connection.
    ~AppDatabase() override;

    // "velmora.sqlite" in the per-user application data folder.
    [[nodiscard]] static QString defaultFilePath();
    [[nodiscard]] const QString& filePath() const { return m_filePath; }

    // Opens (creates, upgrades) the file now rather than at the first statement.
    [[nodiscard]] QCoro::Task<> open();

    // Runs fn(SqlConnection&) on the worker outside a transaction (each
    // statement commits on its own) and answers its result or its error.
    template <class F> [[nodiscard]] auto run(F fn) -> QCoro::Task<std::invoke_result_t<F&, SqlConnection&>>
    {
        return runJob(std::move(fn), false);
    }
    // Runs fn inside BEGIN IMMEDIATE … COMMIT as one job, so what it reads
    // cannot change before it writes. An exception rolls everything back.
    template <class F> [[nodiscard]] auto transaction(F fn) -> QCoro::Task<std::invoke_result_t<F&, SqlConnection&>>
    {
        return runJob(std::move(fn), true);
    }

    [[nodiscard]] PhotoDao& photoDao();
    [[nodiscard]] PassedPhotosDao& passedPhotosDao();
    [[nodiscard]] PeriodVisitDao& periodVisitDao();
    [[nodiscard]] MeaningDao& meaningDao();
    [[nodiscard]] MemoryDao& memoryDao();
    [[nodiscard]] CustomBookDao& customBookDao();

    // Queues work for the worker; then calls done (with the work's error, if
    // any) on this object's thread.
    void post(
        std::function<void(SqlConnection&)> work, bool inTransaction, std::function<void(std::exception_ptr)> done);

signals:
    // Tables whose changes committed; sequence rises with every such commit.
    void tablesCommitted(const QSet<QString>& tables, quint64 sequence);

private:
    struct JobAwaiter {
        AppDatabase* db;
        std::function<void(SqlConnection&)> work;
        bool inTransaction;
        std::exception_ptr error;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle)
        {
            db->post(std::move(work), inTransaction, [this, handle](std::exception_ptr failure) {
                error = std::move(failure);
                handle.resume();
            });
        }
        void await_resume() const
        {
            if (error)
                std::rethrow_exception(error);
        }
    };

    template <class F, class R = std::invoke_result_t<F&, SqlConnection&>>
    QCoro::Task<R> runJob(F fn, bool inTransaction)
    {
        using Stored = std::conditional_t<std::is_void_v<R>, bool, R>;
        auto result = std::make_shared<std::optional<Stored>>();
        std::function<void(SqlConnection&)> work = [fn = std::move(fn), result](SqlConnection& connection) mutable {
            if constexpr (std::is_void_v<R>)
                fn(connection);
            else
                result->emplace(fn(connection));
        };
        // A named awaiter: GCC 12 rejects a braced temporary inside co_await.
        JobAwaiter awaiter{this, std::move(work), inTransaction, {}};
        co_await awaiter;
        if constexpr (!std::is_void_v<R>)
            co_return std::move(**result);
    }

    class Worker;
    QString m_filePath;
    std::unique_ptr<Worker> m_worker;
    std::unique_ptr<PhotoDao> m_photoDao;
    std::unique_ptr<PassedPhotosDao> m_passedPhotosDao;
    std::unique_ptr<PeriodVisitDao> m_periodVisitDao;
    std::unique_ptr<MeaningDao> m_meaningDao;
    std::unique_ptr<MemoryDao> m_memoryDao;
    std::unique_ptr<CustomBookDao> m_customBookDao;
};

} // namespace velmora
