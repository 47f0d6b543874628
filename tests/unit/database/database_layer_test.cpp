/*
 * Runs the database core against real store files: jobs are handed to AppDatabase as lambdas, run
 * on its worker thread with an SqlConnection, and their results or exceptions come back through
 * await. Writes that commit raise tablesCommitted with the names of the touched tables, and
 * LiveQuery reruns its query on that news, so many tests put a QSignalSpy in place first and count
 * signals after settle. The companion tests build rows from typed values and read them back
 * through the row mappers. The last groups cover a store that cannot be opened, one that closes
 * with jobs queued, and one that another connection is reading.
 */
#include "core/database/companions.h"
#include "core/database/live_query.h"
#include "core/database/row_mappers.h"
#include "core/utils/fire_and_forget.h"
#include "support/database_fixture.h"
#include "support/temp_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QThread>
#include <chrono>
#include <sqlite3.h>
#include <thread>

using namespace velmora;
using velmora::testing::await;

namespace {

class DatabaseLayerTest : public velmora::testing::DatabaseTest {
protected:
    // Selects the columns in the order rows::photo expects and maps the row on the worker, so only
    // a finished Photo crosses back to the test. If no row has this id the callback does not run
    // and a default Photo is returned, which a test could mistake for a stored one.
    Photo readPhoto(qint64 id)
    {
        return await(m_db->run([id](SqlConnection& c) {
            Photo photo;
            c.select(QStringLiteral("SELECT ") + rows::photoColumns() + QStringLiteral(" FROM photos WHERE id = ?"),
                {id}, [&](const SqlRow& r) { photo = rows::photo(r); });
            return photo;
        }));
    }
};

TEST_F(DatabaseLayerTest, FileLivesInTheDataFolderAndJobsRunOffTheGuiThread)
{
    EXPECT_TRUE(m_db->filePath().endsWith(QStringLiteral("/velmora.sqlite")));
    EXPECT_TRUE(QFileInfo::exists(m_db->filePath()));
    QThread* gui = QThread::currentThread();
    // The job compares its own thread with the captured pointer and returns a plain bool, because
    // an EXPECT placed inside the job would run on the worker.
    const bool onWorker = await(m_db->run([gui](SqlConnection&) { return QThread::currentThread() != gui; }));
    EXPECT_TRUE(onWorker);
    EXPECT_EQ(QThread::currentThread(), gui); // resumed on the GUI thread
    // SQLite keeps this setting per connection, not in the file. The foreign key failure and the
    // cascades tested below depend on it being on.
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA foreign_keys")), 1);
    // 18 is the schema number a freshly created store carries. The export and maintenance tests
    // use the same number as current and 17 as older, so a schema change has to update them
    // together.
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA user_version")), 18);
}

TEST_F(DatabaseLayerTest, FailedTransactionLeavesNothingAndAnnouncesNothing)
{
    QSignalSpy announced(m_db.get(), &AppDatabase::tablesCommitted);
    // A transaction can fail in two ways: SQLite refuses a statement, or the job itself throws.
    // Both must roll back the photo inserted just before and hand the original exception type to
    // the caller.
    EXPECT_THROW(await(m_db->transaction([](SqlConnection& c) {
        c.execute(QStringLiteral("INSERT INTO photos (client_photo_id, local_path) VALUES ('a', '/x.jpg')"));
        // The second row violates the foreign key: everything goes.
        c.execute(QStringLiteral("INSERT INTO meanings (photo_id, client_memory_id) VALUES (999, 'm')"));
    })),
        SqlError);
    EXPECT_THROW(await(m_db->transaction([](SqlConnection& c) {
        c.execute(QStringLiteral("INSERT INTO photos (client_photo_id, local_path) VALUES ('b', '/y.jpg')"));
        throw ArgumentError(QStringLiteral("changed my mind"));
    })),
        ArgumentError);
    // Lets queued signals arrive before the count is read. Without it a wrongly sent announcement
    // could still be waiting and the zero would prove nothing.
    settle();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM photos")), 0);
    EXPECT_EQ(announced.count(), 0);

    // A committed one is announced once, with the tables it touched.
    await(m_db->transaction([](SqlConnection& c) {
        c.execute(QStringLiteral("INSERT INTO photos (client_photo_id, local_path) VALUES ('c', '/z.jpg')"));
        // last_insert_rowid() belongs to the connection, so inside this transaction it gives the
        // id of the photo inserted one statement earlier and the foreign key holds.
        c.execute(
            QStringLiteral("INSERT INTO meanings (photo_id, client_memory_id) VALUES (last_insert_rowid(), 'm')"));
    }));
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.at(0).at(0).value<QSet<QString>>(),
        (QSet<QString>{QStringLiteral("photos"), QStringLiteral("meanings")}));
}

TEST_F(DatabaseLayerTest, TransactionReadThenWriteIsNotInterleaved)
{
    // Twenty concurrent "read the counter, write counter + 1" jobs lose no update.
    sql(QStringLiteral("INSERT INTO user_settings (key, value) VALUES ('n', '0')"));
    // The tasks are collected before the first await, so the transactions are queued together and
    // not one after the other.
    std::vector<QCoro::Task<>> tasks;
    tasks.reserve(20);
    for (int i = 0; i < 20; ++i) {
        tasks.push_back(m_db->transaction([](SqlConnection& c) {
            // The read and the write sit in one transaction. If two jobs could both read 4, both
            // would write 5 and the final count would fall short of 20.
            const qint64 n
                = c.selectInteger(QStringLiteral("SELECT CAST(value AS INTEGER) FROM user_settings WHERE key = 'n'"))
                      .value();
            c.execute(QStringLiteral("UPDATE user_settings SET value = ? WHERE key = 'n'"), {QString::number(n + 1)});
        }));
    }
    for (auto& task : tasks)
        await(std::move(task));
    EXPECT_EQ(scalar(QStringLiteral("SELECT CAST(value AS INTEGER) FROM user_settings WHERE key = 'n'")), 20);
}

TEST_F(DatabaseLayerTest, ChangesAreSeenForBareDeletesAndCascades)
{
    const qint64 photo = insertPhoto({}, QStringLiteral("/a.jpg"));
    // The photo is used in two ways: as a cover, which may become NULL, and as a member of the
    // book, whose row cannot exist without it. Book id 1 below relies on this being the first row
    // of a fresh store.
    sql(QStringLiteral("INSERT INTO custom_books (client_book_id, title, cover_photo_id) VALUES ('b', 't', ?)"),
        {photo});
    sql(QStringLiteral("INSERT INTO custom_book_photos (book_id, photo_id) VALUES (1, ?)"), {photo});
    QSignalSpy announced(m_db.get(), &AppDatabase::tablesCommitted);
    sql(QStringLiteral("DELETE FROM photos")); // cascades into both book tables
    // The statement names only photos, yet the announcement must include the tables changed by
    // foreign key actions. A query watching custom_books would otherwise keep showing a cover that
    // is gone.
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.at(0).at(0).value<QSet<QString>>(),
        (QSet<QString>{
            QStringLiteral("photos"), QStringLiteral("custom_books"), QStringLiteral("custom_book_photos")}));
    // The membership row is deleted with the photo, while the book survives with its cover set to
    // NULL.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM custom_book_photos")), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM custom_books WHERE cover_photo_id IS NULL")), 1);
}

TEST_F(DatabaseLayerTest, LiveQueryRerunsOncePerBurstAndOnlyForItsTables)
{
    int runs = 0;
    LiveQuery<qint64> count(*m_db, {QStringLiteral("photos")}, [&runs](SqlConnection& c) {
        ++runs; // on the worker; jobs are serial and the test reads it after settling
        return c.selectInteger(QStringLiteral("SELECT COUNT(*) FROM photos")).value_or(0);
    });
    // Holds until the first result is delivered, and delivery needs the event loop, so the state
    // is still loading here whatever the worker has done.
    EXPECT_TRUE(count.isLoading());
    QSignalSpy updated(&count, &LiveQueryBase::updated);
    settle();
    ASSERT_EQ(updated.count(), 1);
    EXPECT_EQ(count.value(), 0);

    std::vector<QCoro::Task<>> burst;
    burst.reserve(10);
    // Ten separate jobs, so ten separate commits. One transaction would announce itself once and
    // would not test the merging of reruns.
    for (int i = 0; i < 10; ++i) {
        burst.push_back(m_db->run([i](SqlConnection& c) {
            c.execute(QStringLiteral("INSERT INTO photos (client_photo_id, local_path) VALUES (?, ?)"),
                {QString::number(i), QStringLiteral("/p%1.jpg").arg(i)});
        }));
    }
    for (auto& task : burst)
        await(std::move(task));
    settle(150);
    // Two updates: the first load with 0 and one rerun for the ten inserts. The run counter is
    // checked as well, because it counts executions of the query and not just the updates
    // announced.
    EXPECT_EQ(updated.count(), 2);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(count.value(), 10);

    // A table it does not read, and a rolled-back write, leave it alone.
    sql(QStringLiteral("INSERT INTO user_settings (key, value) VALUES ('k', 'v')"));
    EXPECT_THROW(await(m_db->transaction([](SqlConnection& c) {
        c.execute(QStringLiteral("INSERT INTO photos (client_photo_id) VALUES ('x')"));
        throw ArgumentError(QStringLiteral("no"));
    })),
        ArgumentError);
    settle(100);
    EXPECT_EQ(updated.count(), 2);

    // Subscribers get every new value.
    QList<qint64> seen;
    QObject context;
    count.subscribe(&context, [&seen](const qint64& n) { seen.append(n); });
    (void)insertPhoto({}, QStringLiteral("/late.jpg"));
    settle();
    // The ten photos of the burst plus this one make 11. The list does not start with 10, so
    // subscribing delivers later values and does not replay the current one.
    EXPECT_EQ(seen, QList<qint64>{11});
}

TEST_F(DatabaseLayerTest, LiveQueryReportsAFailingQuery)
{
    // The column does not exist, so the statement fails on the worker. value_or(0) covers only an
    // empty result and cannot turn this error into a zero.
    LiveQuery<qint64> broken(*m_db, {QStringLiteral("photos")},
        [](SqlConnection& c) { return c.selectInteger(QStringLiteral("SELECT nope FROM photos")).value_or(0); });
    QSignalSpy failed(&broken, &LiveQueryBase::failed);
    settle();
    EXPECT_EQ(failed.count(), 1);
    // A failure ends the loading state too. Code that waits for isLoading to become false must
    // therefore look at errorMessage before it uses the value.
    EXPECT_FALSE(broken.isLoading());
    EXPECT_TRUE(broken.errorMessage().contains(QStringLiteral("nope")));
}

TEST_F(DatabaseLayerTest, CompanionWritesOnlyPresentColumnsAndKeepsNullDistinct)
{
    PhotosCompanion insert = PhotosCompanion::insert(QStringLiteral("c1"));
    insert.localPath = QStringLiteral("/a.jpg");
    insert.title = std::nullopt; // set to NULL explicitly
    // The column holds whole seconds: 1700000000123 ms is stored as 1700000000 and the 123 ms are
    // lost. A time read back may thus differ from the one written.
    insert.takenAt = QDateTime::fromMSecsSinceEpoch(1700000000123);
    const qint64 id = await(m_db->run([insert](SqlConnection& c) { return insertRow(c, insert); }));

    Photo photo = readPhoto(id);
    EXPECT_EQ(photo.clientPhotoId, QStringLiteral("c1"));
    // This and the next two values were not set in the companion, so the INSERT left their columns
    // out and the defaults of the table filled them.
    EXPECT_EQ(photo.rotation, 0);
    EXPECT_EQ(photo.syncState, QStringLiteral("pending"));
    EXPECT_FALSE(photo.webSelected);
    EXPECT_FALSE(photo.title.has_value());
    EXPECT_EQ(photo.takenAt, QDateTime::fromSecsSinceEpoch(1700000000)); // milliseconds dropped
    // Comparing two QDateTime values compares the instant and ignores the time spec, so the check
    // above would also pass for a UTC value.
    EXPECT_EQ(photo.takenAt->timeSpec(), Qt::LocalTime);

    // Gives title and width known values first. The update can then show both effects: width is
    // cleared, while title, which the companion does not mention, survives.
    sql(QStringLiteral("UPDATE photos SET title = 'kept', width = 10 WHERE id = ?"), {id});
    PhotosCompanion change;
    change.width = std::nullopt; // NULL
    change.rotation = 90; // value
    // title absent: untouched
    EXPECT_FALSE(change.title.isPresent());
    EXPECT_NE(change, PhotosCompanion{.width = Value<std::optional<qint64>>::absent()});
    const qint64 changed = await(
        m_db->run([change, id](SqlConnection& c) { return updateRows(c, change, QStringLiteral("id = ?"), {id}); }));
    EXPECT_EQ(changed, 1);
    photo = readPhoto(id);
    EXPECT_EQ(photo.title, QStringLiteral("kept"));
    EXPECT_FALSE(photo.width.has_value());
    EXPECT_EQ(photo.rotation, 90);
}

TEST_F(DatabaseLayerTest, MissingRequiredColumnIsRejectedBeforeSql)
{
    QSignalSpy announced(m_db.get(), &AppDatabase::tablesCommitted);
    struct Case {
        const char* name;
        std::function<qint64(SqlConnection&)> insert;
    };
    // Each entry lacks a required column, and its name says which. A new companion with required
    // columns needs an entry here.
    const std::vector<Case> cases = {
        {"photo without client_photo_id", [](SqlConnection& c) { return insertRow(c, PhotosCompanion{}); }},
        {"meaning without client_memory_id",
            [](SqlConnection& c) { return insertRow(c, MeaningsCompanion{.photoId = 1}); }},
        {"cover without month",
            [](SqlConnection& c) {
                return insertRow(c, MonthlyBookPreferencesCompanion{.year = 2024, .coverPhotoId = 1});
            }},
        {"setting without value",
            [](SqlConnection& c) { return insertRow(c, UserSettingsCompanion{.key = QStringLiteral("k")}); }},
        {"visit without status",
            [](SqlConnection& c) { return insertRow(c, PeriodVisitStatusCompanion{.year = 2024, .month = 1}); }},
        {"book without title",
            [](SqlConnection& c) { return insertRow(c, CustomBooksCompanion{.clientBookId = QStringLiteral("b")}); }},
        {"membership without photo",
            [](SqlConnection& c) { return insertRow(c, CustomBookPhotosCompanion{.bookId = 1}); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Constraint failures reach callers as SqlError, as the tests above show. ArgumentError
        // therefore means that insertRow refused the values itself.
        EXPECT_THROW(await(m_db->run(test.insert)), ArgumentError);
    }
    settle();
    EXPECT_EQ(announced.count(), 0);
    // Passed photos need nothing: every column has a default or may be NULL.
    EXPECT_GT(await(m_db->run([](SqlConnection& c) { return insertRow(c, PassedPhotosCompanion::insert()); })), 0);
}

TEST_F(DatabaseLayerTest, SqlErrorsSurfaceAndTheConnectionStaysUsable)
{
    EXPECT_THROW(
        await(m_db->run([](SqlConnection& c) { c.execute(QStringLiteral("SELECT * FROM missing_table")); })), SqlError);
    // Unique partial index: same path with NULL asset is rejected; with '' asset it is not covered.
    (void)insertPhoto({}, QStringLiteral("/same.jpg"));
    EXPECT_THROW((void)insertPhoto({}, QStringLiteral("/same.jpg")), SqlError);
    EXPECT_NO_THROW((void)insertPhoto(QStringLiteral(""), QStringLiteral("/same.jpg")));
    // The first row and the one with the '' asset remain. The count also shows that the connection
    // still answers after a statement that could not be prepared and an insert that was rejected.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM photos")), 2);
}

TEST_F(DatabaseLayerTest, ParametersAreNeverSpliced)
{
    // Pasted into the SQL text, this would end the string literal and drop the table. Bound as a
    // parameter it is an ordinary value, stored and found again character for character.
    const QString hostile = QStringLiteral("x'); DROP TABLE photos; --");
    (void)insertPhoto(hostile, QStringLiteral("/a'b.jpg"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM photos WHERE asset_id = ?"), {hostile}), 1);
}

TEST(AppDatabaseOpen, AFileThatCannotBeOpenedFailsEveryCallerAndIsLeftAlone)
{
    QTemporaryDir dir;
    // A SQLite file starts with a fixed header text, so a page full of one letter is not taken for
    // a database.
    const QByteArray junk(4096, 'j');
    const QString path = velmora::testing::writeFile(dir.filePath(QStringLiteral("velmora.sqlite")), junk);
    {
        AppDatabase db(path);
        EXPECT_THROW(await(db.open()), AppError);
        // The second call comes after the failed open and must get the error as well, not wait for
        // an open that will not be tried again with success.
        EXPECT_THROW(await(db.run([](SqlConnection&) { return 1; })), AppError);
    }
    // Read after the scope above has closed the store, so anything written on opening or on
    // closing would show up in the bytes.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), junk);
}

// A store closed with jobs still queued runs them and answers every waiter
// (which would otherwise stay suspended for good); a waiter that asks again
// while it closes hears that it is closed.
TEST(AppDatabaseClose, EveryWaiterIsAnsweredWhenTheStoreCloses)
{
    QTemporaryDir dir;
    auto db = std::make_unique<AppDatabase>(dir.filePath(QStringLiteral("velmora.sqlite")));
    // unique_ptr::reset clears its own pointer before it deletes the object. The waiters resume
    // during that deletion, when db is already null, so they have to go through this raw pointer.
    AppDatabase* store = db.get();
    int answered = 0;
    QStringList refusals;
    for (int i = 0; i < 3; ++i) {
        fireAndForget("waiter", [store, &answered, &refusals]() -> QCoro::Task<> {
            auto first
                = store->run([](SqlConnection& c) { return c.selectInteger(QStringLiteral("SELECT 7")).value_or(0); });
            answered += (co_await first) == 7 ? 1 : 0;
            // This runs while the store is being destroyed. The second request must be refused
            // with an exception, since no worker would be left to answer a job queued now.
            try {
                auto again = store->run([](SqlConnection&) {});
                co_await again;
            } catch (const std::exception& e) {
                refusals << QString::fromUtf8(e.what());
            }
        });
    }
    db.reset(); // no event loop ran: every answer is still queued
    EXPECT_EQ(answered, 3);
    // An ASSERT, because first() on an empty list below would be undefined.
    ASSERT_EQ(refusals.size(), 3);
    EXPECT_TRUE(refusals.first().contains(QStringLiteral("closed"))) << refusals.first().toStdString();
}

} // namespace

// A save made while another program reads the diary (a backup from cron)
// waits for the reader instead of failing with "database is locked".
TEST_F(DatabaseLayerTest, AWriteWaitsForAnotherReaderOfTheFile)
{
    // A plain SQLite handle stands in for the other program: it shares nothing with AppDatabase
    // except the file and its locks.
    sqlite3* reader = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2(m_db->filePath().toUtf8().constData(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // BEGIN alone takes no lock. The SELECT starts the read, and the open transaction holds it
    // until COMMIT.
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT COUNT(*) FROM photos;", nullptr, nullptr, nullptr), SQLITE_OK);
    // The commit has to come from a second thread, because this one is held up in insertPhoto
    // below until the write is done.
    std::thread release([reader] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    });
    EXPECT_NO_THROW((void)insertPhoto(QString(), QStringLiteral("/p/a.jpg")));
    // The thread still uses the handle, so it must end before the handle is closed.
    release.join();
    sqlite3_close(reader);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM photos")), 1);
}
