// The backup of 10,000 memories with three meanings each, written by
// `velmora --export` next to `sqlite3 -json` reading the same rows, as whole
// processes. Goal: at most twice the time of sqlite3.
//   export_bench [ROUNDS]
#include "core/database/app_database.h"
#include "event_wait.h"
#include "process_bench.h"

#include <QStandardPaths>
#include <QTemporaryDir>

using namespace velmora;
using namespace velmora::bench;

namespace {

constexpr int kPhotos = 10000;
constexpr int kMeanings = 3;

// Puts all 40,000 inserts (10,000 photos, 30,000 meanings) through one transaction call. The
// coroutine works on the caller's db and done, so both must outlive it. The flag is set only after
// the job has been awaited, which is what the wait in main polls for.
QCoro::Task<> seed(AppDatabase& db, bool* done)
{
    auto job = db.transaction([](SqlConnection& c) {
        for (int i = 0; i < kPhotos; ++i) {
            // Photos are one hour apart, so each has its own taken_at and the query's descending
            // order has no ties between photos. For i = 13 the path ends in 2024/2/IMG_00013.HEIC.
            c.execute(QStringLiteral("INSERT INTO photos (client_photo_id, local_path, taken_at, width, height) "
                                     "VALUES (lower(hex(randomblob(16))), ?, ?, 4032, 3024)"),
                {QStringLiteral("/home/user/写真/2024/%1/IMG_%2.HEIC").arg(i % 12 + 1).arg(i, 5, 10, QLatin1Char('0')),
                    qint64(1700000000) + i * 3600});
            // Read before the inner loop, because the last row id moves on with the next insert.
            const qint64 photo = c.lastInsertRowId();
            for (int m = 0; m < kMeanings; ++m) {
                // The quotes inside the body must be escaped in JSON, and the Japanese text is
                // multi-byte in UTF-8.
                c.execute(QStringLiteral("INSERT INTO meanings (photo_id, client_memory_id, body, mood) "
                                         "VALUES (?, lower(hex(randomblob(16))), ?, ?)"),
                    {photo, QStringLiteral("海辺で拾った貝殻の話。\"波\"が%1回来た。").arg(m), QStringLiteral("calm")});
            }
        }
    });
    co_await job; // named: GCC 12 mishandles a capturing lambda inside co_await
    *done = true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    const QString velmora = siblingTool("velmora");
    const QString sqlite = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (sqlite.isEmpty()) {
        std::fprintf(stderr, "sqlite3 not found (scripts/setup-deps installs it)\n");
        return 1;
    }
    QTemporaryDir work;
    // VELMORA_BENCH_KEEP=1 leaves the store behind for a profiler.
    work.setAutoRemove(qEnvironmentVariableIsEmpty("VELMORA_BENCH_KEEP"));
    const QString database = work.filePath(QStringLiteral("velmora.sqlite"));
    {
        // This scope closes the store before the measured processes open the same file.
        AppDatabase db(database);
        bool done = false;
        // Declared after db and done, so it is destroyed before the objects the coroutine refers
        // to.
        auto seeding = seed(db, &done);
        velmora::bench::runUntil([&] { return done; });
    }
    std::printf("%d photos x %d meanings in %s\n", kPhotos, kMeanings, qPrintable(database));
    const QString query = QStringLiteral(
        "SELECT p.id, p.local_path, p.asset_id, p.taken_at, p.width, p.height, m.id, m.body, m.mood, m.created_at "
        "FROM photos p JOIN meanings m ON m.photo_id = p.id ORDER BY p.taken_at DESC, m.created_at");
    // The ratio is first over second, so velmora has to stay the first side: 300 ms against 200 ms
    // gives 1.50, which meets the goal.
    const double ratio = compareProcesses({QStringLiteral("velmora --export"), velmora,
                                              {QStringLiteral("--export"), work.filePath(QStringLiteral("out.json")),
                                                  QStringLiteral("--database"), database}},
        {QStringLiteral("sqlite3 -json (the same rows)"), sqlite, {QStringLiteral("-json"), database, query}}, rounds);
    std::printf("goal <= 2.00: %s\n", ratio <= 2.0 ? "met" : "not met");
    return 0;
}
