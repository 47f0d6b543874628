#include "core/database/app_database.h"

#include "core/database/daos/custom_book_dao.h"
#include "core/database/daos/meaning_dao.h"
#include "core/database/daos/memory_dao.h"
#include "core/database/daos/passed_photos_dao.h"
#include "core/database/daos/period_visit_dao.h"
#include "core/database/daos/photo_dao.h"
#include "core/database/schema.h"
#include "core/io/private_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <sqlite3.h>
#include <thread>

namespace velmora {

namespace {
// Longer than any other reader holds the file, short enough that a save that
// still cannot go through says so.
constexpr int kBusyTimeoutMs = 5000;

void setTemporaryDirectoryOnce()
{
    // SQLite wants this set before the first connection and never changed afterwards.
    static std::once_flag once;
    std::call_once(once, [] {
        const QByteArray dir = QDir::tempPath().toUtf8();
        sqlite3_temp_directory = sqlite3_mprintf("%s", dir.constData());
    });
}
} // namespace

class AppDatabase::Worker {
public:
    struct Job {
        std::function<void(SqlConnection&)> work;
        bool inTransaction = false;
        std::function<void(std::exception_ptr)> done;
    };

    Worker(AppDatabase* owner, QString path, SchemaPreparer prepare)
        : m_owner(owner)
        , m_path(std::move(path))
        , m_prepare(std::move(prepare))
        , m_thread([this] { loop(); })
    {
    }

    ~Worker()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    void push(Job job)
    {
        {
            std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

private:
    void loop()
    {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
                if (m_jobs.empty())
                    break; // stopping, and every queued job has run
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            runOne(job);
        }
        m_connection.reset(); // closes the file on the thread that used it
    }

    void ensureOpen()
    {
        if (m_connection)
            return;
        // Watchers depend on the pre-update hook; a library without it would silently never notify.
        if (!sqlite3_compileoption_used("ENABLE_PREUPDATE_HOOK"))
            throw SqlError(SQLITE_MISUSE, QStringLiteral("SQLite was built without the pre-update hook"));
        setTemporaryDirectoryOnce();
        createPrivateFolder(QFileInfo(m_path).absolutePath());
        const bool creating = !QFileInfo::exists(m_path);
        sqlite3* handle = nullptr;
        const int rc = sqlite3_open_v2(m_path.toUtf8().constData(), &handle,
            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            const QString message = QString::fromUtf8(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc));
            sqlite3_close_v2(handle);
            throw SqlError(rc, message);
        }
        // SQLite creates the store with the umask's mode, and gives its
        // journal, WAL and shared-memory files the store's own.
        if (creating)
            tightenIfOurs(m_path, PrivateKind::File);
        sqlite3_extended_result_codes(handle, 1);
        // Another reader of the file (a backup from cron, a diagnostic tool)
        // holds it for moments: wait for it rather than fail a save.
        sqlite3_busy_timeout(handle, kBusyTimeoutMs);
        auto connection = std::make_unique<SqlConnection>(handle);
        m_prepare(handle);
        connection->startTracking();
        m_connection = std::move(connection);
    }

    void runOne(Job& job)
    {
        std::exception_ptr error;
        try {
            ensureOpen();
            if (job.inTransaction) {
                m_connection->exec("BEGIN IMMEDIATE");
                try {
                    job.work(*m_connection);
                    m_connection->exec("COMMIT");
                } catch (...) {
                    if (!sqlite3_get_autocommit(m_connection->handle())) {
                        try {
                            m_connection->exec("ROLLBACK");
                        } catch (...) {
                        }
                    }
                    m_connection->forgetPendingTables();
                    (void)m_connection->takeCommittedTables();
                    throw;
                }
            } else {
                job.work(*m_connection);
            }
        } catch (...) {
            error = std::current_exception();
        }
        QSet<QString> tables;
        quint64 sequence = 0;
        if (m_connection) {
            tables = m_connection->takeCommittedTables();
            sequence = m_connection->commitSequence();
        }
        AppDatabase* owner = m_owner;
        QMetaObject::invokeMethod(
            owner,
            [owner, tables = std::move(tables), sequence, done = std::move(job.done), error] {
                if (!tables.isEmpty())
                    emit owner->tablesCommitted(tables, sequence);
                if (done)
                    done(error);
            },
            Qt::QueuedConnection);
    }

    AppDatabase* m_owner;
    QString m_path;
    SchemaPreparer m_prepare;
    std::unique_ptr<SqlConnection> m_connection;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_stopping = false;
    std::thread m_thread; // last: starts after everything above exists
};

AppDatabase::AppDatabase(QObject* parent)
    : AppDatabase(defaultFilePath(), {}, parent)
{
}

AppDatabase::AppDatabase(QString filePath, SchemaPreparer prepare, QObject* parent)
    : QObject(parent)
    , m_filePath(std::move(filePath))
    , m_worker(std::make_unique<Worker>(this, m_filePath, prepare ? std::move(prepare) : &db::prepareSchema))
{
}

AppDatabase::~AppDatabase()
{
    m_worker.reset(); // runs every queued job
    // Their completions are queued to this object and would go with it,
    // leaving each waiter suspended for good; delivered now instead. A waiter
    // whose owner went first finds its guard empty; one that asks for more is
    // answered that the store is closed.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

QString AppDatabase::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/velmora.sqlite");
}

QCoro::Task<> AppDatabase::open()
{
    return run([](SqlConnection&) {});
}

void AppDatabase::post(
    std::function<void(SqlConnection&)> work, bool inTransaction, std::function<void(std::exception_ptr)> done)
{
    if (!m_worker) {
        if (done)
            done(std::make_exception_ptr(SqlError(SQLITE_MISUSE, QStringLiteral("the store is closed"))));
        return;
    }
    m_worker->push({std::move(work), inTransaction, std::move(done)});
}

PhotoDao& AppDatabase::photoDao()
{
    if (!m_photoDao)
        m_photoDao = std::make_unique<PhotoDao>(*this);
    return *m_photoDao;
}

PassedPhotosDao& AppDatabase::passedPhotosDao()
{
    if (!m_passedPhotosDao)
        m_passedPhotosDao = std::make_unique<PassedPhotosDao>(*this);
    return *m_passedPhotosDao;
}

PeriodVisitDao& AppDatabase::periodVisitDao()
{
    if (!m_periodVisitDao)
        m_periodVisitDao = std::make_unique<PeriodVisitDao>(*this);
    return *m_periodVisitDao;
}

MeaningDao& AppDatabase::meaningDao()
{
    if (!m_meaningDao)
        m_meaningDao = std::make_unique<MeaningDao>(*this);
    return *m_meaningDao;
}

MemoryDao& AppDatabase::memoryDao()
{
    if (!m_memoryDao)
        m_memoryDao = std::make_unique<MemoryDao>(*this);
    return *m_memoryDao;
}

CustomBookDao& AppDatabase::customBookDao()
{
    if (!m_customBookDao)
        m_customBookDao = std::make_unique<CustomBookDao>(*this);
    return *m_customBookDao;
}

} // namespace velmora
