// Database layer timings over 10,000 photos with 3 meanings each, and the same
// SQL through the sqlite3 shell on the same file for comparison.
//
//   build/bin/database_bench [--benchmark_filter=...]
//
// Every figure is wall time seen by a GUI-thread caller: queueing to the
// worker, the SQL, row mapping and the hop back to the GUI thread.
#include "core/database/app_database.h"
#include "core/database/daos/meaning_dao.h"
#include "core/database/daos/memory_dao.h"
#include "core/database/schema.h"
#include "core/utils/local_time_zone.h"
#include "event_wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <optional>

using namespace velmora;

namespace {

// With three meanings each this makes 30,000 seeded meanings, one transaction's worth of 40,000
// inserts.
constexpr int kPhotos = 10000;
constexpr int kMeaningsPerPhoto = 3;

// Turns a coroutine into a blocking call: it runs the event loop until the task ends, then hands
// out its value or rethrows its exception. The locals are captured by reference, so this frame
// must not return before done is set.
template <class T> T await(QCoro::Task<T> task)
{
    // An optional, so T needs no default constructor.
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    // A named closure: the coroutine reads its captures after it suspends,
    // and a temporary one is gone by then.
    auto body = [&]() -> QCoro::Task<> {
        try {
            result.emplace(co_await std::move(task));
        } catch (...) {
            // Kept for the caller's side of the wait. An exception leaving the coroutine here
            // would skip done, and the wait below would not see its condition met.
            error = std::current_exception();
        }
        done = true;
    };
    // Holds the task object until the wait is over; the body may already have finished by this
    // point if nothing suspended.
    auto runner = body();
    velmora::bench::runUntil([&] { return done; });
    if (error)
        std::rethrow_exception(error);
    // Engaged here, because the body either filled it or stored an error that was rethrown above.
    return std::move(*result);
}

// There is no optional of void, so this wraps the task in one that answers a bool and passes it to
// the template above. Exceptions travel through both layers.
void await(QCoro::Task<> task)
{
    auto body = [&]() -> QCoro::Task<bool> {
        co_await std::move(task);
        co_return true;
    };
    await(body());
}

// One seeded file shared by all benchmarks.
struct Fixture {
    // Declared before db, so it is destroyed after it and the folder outlasts the open database.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<AppDatabase> db;
    qint64 reactionPhoto = 0;

    Fixture()
    {
        path = dir.filePath(QStringLiteral("velmora.sqlite"));
        db = std::make_unique<AppDatabase>(path, &db::prepareSchema);
        // Noon in local time, so the stored seconds depend on the zone in force when the fixture
        // is first built.
        const qint64 base = QDateTime(QDate(2020, 1, 1), QTime(12, 0)).toSecsSinceEpoch();
        // All rows go into one transaction, which costs one commit instead of one per insert. base
        // is captured by value because the closure runs on the worker.
        await(db->transaction([base](SqlConnection& c) {
            for (int i = 0; i < kPhotos; ++i) {
                const qint64 taken = base + qint64(i) * 3 * 3600; // ~3.4 years of photos
                c.execute(QStringLiteral(
                              "INSERT INTO photos (client_photo_id, local_path, taken_at, width, height, created_at) "
                              "VALUES (lower(hex(randomblob(16))), ?, ?, 4032, 3024, ?)"),
                    {QStringLiteral("/photos/IMG_%1.JPG").arg(i), taken, taken + 60});
                // Read before the inner loop, since each meaning inserted there changes the last
                // row id.
                const qint64 photo = c.lastInsertRowId();
                // Only the first meaning has a mood. The times step by a second, so photo 0 gets
                // base + 100, + 101 and + 102, and sorting by created_at keeps this order.
                for (int m = 0; m < kMeaningsPerPhoto; ++m)
                    c.execute(
                        QStringLiteral(
                            "INSERT INTO meanings (photo_id, client_memory_id, body, mood, created_at, updated_at) "
                            "VALUES (?, lower(hex(randomblob(16))), ?, ?, ?, ?)"),
                        {photo, QStringLiteral("今日の写真 %1 の言葉、その%2。").arg(i).arg(m),
                            m == 0 ? QStringLiteral("happy") : QString(), taken + 100 + m, taken + 100 + m});
            }
        }));
        // The first row of the empty table. The shell script of BM_WriteToWatchMemories has the
        // same id written into its SQL.
        reactionPhoto = 1;
        // Done before any timing: that script updates a row of this photo with an empty body, and
        // no seeded row has one.
        await(db->meaningDao().upsertReaction(QStringLiteral("like"), reactionPhoto));
    }
};

// Built on the first call, so the seeding falls in the set-up of whichever benchmark runs first,
// ahead of its timed loop.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

// Wall seconds of one sqlite3 shell run over the file with this script.
double shellRun(const QString& path, const QByteArray& script)
{
    QProcess shell;
    QElapsedTimer timer;
    timer.start();
    shell.start(QStringLiteral("sqlite3"), {path});
    // With no shell to start, both runs in shellPerOp answer -1, their difference is 0, and
    // reportRatio shows a ratio of 0.
    if (!shell.waitForStarted())
        return -1;
    // The rows are still read and formatted but discarded, so terminal output does not count.
    shell.write(".output /dev/null\n" + script + "\n.quit\n");
    shell.closeWriteChannel();
    // -1 lifts QProcess's default limit of 30 seconds.
    shell.waitForFinished(-1);
    return double(timer.nsecsElapsed()) / 1e9;
}

// Per-repetition shell time: the run with n repetitions minus the empty run.
double shellPerOp(const QString& path, const std::function<QByteArray(int)>& script, int n)
{
    QByteArray all;
    for (int i = 0; i < n; ++i)
        all += script(i);
    // Measures process start and opening the file, which the subtraction removes. With 0.01 s
    // empty and 0.51 s for 10 repetitions, one costs 0.05 s.
    const double empty = shellRun(path, "SELECT 1;");
    const double full = shellRun(path, all);
    return (full - empty) / n;
}

void reportRatio(benchmark::State& state, double ourSeconds, double shellSeconds)
{
    // Takes seconds, shows milliseconds: 0.006 s against 0.004 s gives 6, 4 and a ratio of 1.5.
    state.counters["shell_ms"] = shellSeconds * 1e3;
    state.counters["ours_ms"] = ourSeconds * 1e3;
    state.counters["ours_per_shell"] = shellSeconds > 0 ? ourSeconds / shellSeconds : 0;
}

const QByteArray kAllMemoriesSql = "SELECT p.*, m.* FROM photos p INNER JOIN meanings m ON m.photo_id = p.id "
                                   "ORDER BY p.created_at DESC, p.id DESC, m.created_at ASC, m.id ASC;\n";

// (a) a committed write until the memory list re-emits with it.
void BM_WriteToWatchMemories(benchmark::State& state)
{
    Fixture& f = fixture();
    auto watch = f.db->memoryDao().watchMemories();
    // The first full read ends here, so it is neither timed nor taken for the answer to a write.
    velmora::bench::runUntil([&] { return watch->hasValue(); });
    int round = 0;
    QElapsedTimer total;
    qint64 nanos = 0;
    for (auto _ : state) {
        // Alternates so that each round really changes the stored mood: calm in round 1, tear in
        // round 2.
        const QString mood = (++round % 2) ? QStringLiteral("calm") : QStringLiteral("tear");
        bool seen = false;
        // Declared after seen, so it is destroyed first and cuts the connection before seen goes
        // away. Connecting ahead of the write also catches an update that arrives while the write
        // is still being awaited.
        QObject context;
        QObject::connect(watch.get(), &LiveQueryBase::updated, &context, [&] { seen = true; });
        total.start();
        await(f.db->meaningDao().upsertReaction(mood, f.reactionPhoto));
        velmora::bench::runUntil([&] { return seen; });
        nanos += total.nsecsElapsed();
        benchmark::DoNotOptimize(watch->value()->size());
    }
    const double ours = double(nanos) / 1e9 / double(state.iterations());
    const double shell = shellPerOp(
        f.path,
        [](int i) {
            // Each repetition pairs the update with the full list read, as the timed rounds do.
            return QByteArray("UPDATE meanings SET mood = '") + (i % 2 ? "calm" : "tear")
                + "', updated_at = strftime('%s','now') WHERE id = (SELECT id FROM meanings WHERE photo_id = 1 AND "
                  "body = '' "
                  "ORDER BY updated_at DESC, id DESC LIMIT 1);\n"
                + kAllMemoriesSql;
        },
        10);
    reportRatio(state, ours, shell);
}

// (b) saving a new memory (find or create the photo, store the words).
void BM_SaveNewMemory(benchmark::State& state)
{
    Fixture& f = fixture();
    // Static, so paths stay unique even if the function is called again and each save meets a new
    // photo.
    static int next = 0;
    QElapsedTimer timer;
    qint64 nanos = 0;
    for (auto _ : state) {
        const int n = next++;
        timer.start();
        await(f.db->meaningDao().saveNewMemory({.body = QStringLiteral("新しい記憶"),
            .height = 3024,
            .localPath = QStringLiteral("/new/IMG_%1.JPG").arg(n),
            .mood = QStringLiteral("happy"),
            .takenAt = QDateTime::currentDateTime(),
            .title = QStringLiteral("IMG_%1.JPG").arg(n),
            .width = 4032}));
        nanos += timer.nsecsElapsed();
    }
    const double ours = double(nanos) / 1e9 / double(state.iterations());
    const double shell = shellPerOp(
        f.path,
        [](int i) {
            const QByteArray path = "/shell/IMG_" + QByteArray::number(i) + ".JPG";
            // One transaction per repetition, so the shell also pays for a commit per memory. The
            // lookup's result is unused; it is there for its cost.
            return "BEGIN IMMEDIATE;\n"
                   "SELECT id FROM photos WHERE local_path = '"
                + path
                + "' AND asset_id IS NULL LIMIT 1;\n"
                  "INSERT INTO photos (client_photo_id, local_path, taken_at, title, width, height) VALUES "
                  "(lower(hex(randomblob(16))), '"
                + path
                + "', strftime('%s','now'), 'x', 4032, 3024);\n"
                  "INSERT INTO meanings (photo_id, client_memory_id, body, mood) VALUES "
                  "(last_insert_rowid(), lower(hex(randomblob(16))), '新しい記憶', 'happy');\n"
                  "COMMIT;\n";
        },
        50);
    reportRatio(state, ours, shell);
}

// (c) every photo with all its meanings, as the export reads them.
void BM_FetchAllMemories(benchmark::State& state)
{
    Fixture& f = fixture();
    QElapsedTimer timer;
    qint64 nanos = 0;
    for (auto _ : state) {
        timer.start();
        auto all = await(f.db->memoryDao().fetchAllMemories());
        nanos += timer.nsecsElapsed();
        benchmark::DoNotOptimize(all.size());
    }
    const double ours = double(nanos) / 1e9 / double(state.iterations());
    const double shell = shellPerOp(
        f.path,
        [](int) {
            // The outer join keeps photos without meanings, unlike kAllMemoriesSql.
            return QByteArray("SELECT p.*, m.* FROM photos p LEFT OUTER JOIN meanings m ON m.photo_id = p.id "
                              "ORDER BY p.created_at DESC, p.id DESC, m.created_at ASC, m.id ASC;\n");
        },
        5);
    reportRatio(state, ours, shell);
}

// (d) the memories of one month, from subscribing to the first value.
void BM_WatchMemoriesByMonth(benchmark::State& state)
{
    Fixture& f = fixture();
    QElapsedTimer timer;
    qint64 nanos = 0;
    for (auto _ : state) {
        timer.start();
        // A new watch each round, so subscribing is paid every time.
        auto month = f.db->memoryDao().watchMemoriesByMonth(2021, 6);
        velmora::bench::runUntil([&] { return month->hasValue(); });
        nanos += timer.nsecsElapsed();
        benchmark::DoNotOptimize(month->value()->size());
    }
    const double ours = double(nanos) / 1e9 / double(state.iterations());
    // Half-open range: midnight on 1 June counts, midnight on 1 July does not. At one photo every
    // 3 hours that is 8 a day, about 240 photos.
    const qint64 start = QDateTime(QDate(2021, 6, 1), QTime(0, 0)).toSecsSinceEpoch();
    const qint64 end = QDateTime(QDate(2021, 7, 1), QTime(0, 0)).toSecsSinceEpoch();
    const double shell = shellPerOp(
        f.path,
        [=](int) {
            // Each arg call fills both places of its number. Photos without taken_at are matched
            // by created_at.
            return QStringLiteral("SELECT p.*, m.* FROM photos p INNER JOIN meanings m ON m.photo_id = p.id "
                                  "WHERE (p.taken_at IS NOT NULL AND p.taken_at >= %1 AND p.taken_at < %2) "
                                  "OR (p.taken_at IS NULL AND p.created_at >= %1 AND p.created_at < %2) "
                                  "ORDER BY p.created_at DESC, p.id DESC, m.created_at ASC, m.id ASC;\n")
                .arg(start)
                .arg(end)
                .toUtf8();
        },
        20);
    reportRatio(state, ours, shell);
}

// Fixed iteration counts: each function also times the shell once.
BENCHMARK(BM_WriteToWatchMemories)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
// Runs before the two reads below and leaves its rows, and the shell's 50, in the shared file, so
// a filtered run reads a slightly smaller store.
BENCHMARK(BM_SaveNewMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);
BENCHMARK(BM_FetchAllMemories)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_WatchMemoriesByMonth)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

} // namespace

int main(int argc, char** argv)
{
    // Comes before anything converts a local date to seconds.
    pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The static fixture outlives app, so the database is closed here while the application object
    // still exists. If no benchmark used the fixture, this call builds it first.
    fixture().db.reset();
    return 0;
}
