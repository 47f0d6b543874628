// One saved memory until its readers have it, over stores of 1,000, 10,000 and
// 50,000 memories with 3 meanings each:
//   home   — the latest-memory watch alone re-emits with the new words;
//   shelf  — the memory list the shelves watch re-emits with the new photo
//            first (the latest-memory watch of home is alive beside it).
// Each round reports wall time from the call to the re-emission, and the CPU
// time of the store worker thread and of the GUI thread over that span;
// medians and spread over the rounds, and how the 50k figure compares to the
// 1k one, so "flat" is a printed number. Then the watched queries one by one
// (a cold run, as a re-run after a save costs), and the same SQL in the
// sqlite3 shell on the same file as the floor (the shell also formats every
// row as text, which for the whole list costs more than the app's mapping).
//
//   build/bin/save_flat_bench [MEMORIES…]
#include "core/database/app_database.h"
#include "core/database/daos/custom_book_dao.h"
#include "core/database/daos/meaning_dao.h"
#include "core/database/daos/memory_dao.h"
#include "core/database/daos/photo_dao.h"
#include "core/database/schema.h"
#include "core/utils/local_time_zone.h"
#include "event_wait.h"
#include "process_bench.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <pthread.h>
#include <time.h>

#include <cstdio>
#include <memory>
#include <optional>

using namespace velmora;

namespace {

constexpr int kMeaningsPerPhoto = 3;
constexpr int kWarmRounds = 2;
constexpr int kRounds = 9;

template <class T> T await(QCoro::Task<T> task)
{
    std::optional<T> result;
    bool done = false;
    // A named closure: the coroutine reads its captures after it suspends.
    auto body = [&]() -> QCoro::Task<> {
        result.emplace(co_await std::move(task));
        done = true;
    };
    auto runner = body();
    velmora::bench::runUntil([&] { return done; });
    return std::move(*result);
}

void await(QCoro::Task<> task)
{
    auto body = [&]() -> QCoro::Task<bool> {
        co_await std::move(task);
        co_return true;
    };
    (void)await(body());
}

double cpuMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Sample {
    double wallMs = 0;
    double workerMs = 0;
    double guiMs = 0;
};

struct Figures {
    double wall = 0, wallSpread = 0, worker = 0, workerSpread = 0, gui = 0;
};

Figures figuresOf(const QList<Sample>& samples)
{
    QList<double> wall, worker, gui;
    for (const Sample& s : samples) {
        wall << s.wallMs;
        worker << s.workerMs;
        gui << s.guiMs;
    }
    const auto spread = [](const QList<double>& v) {
        return *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
    };
    return {bench::medianOf(wall), spread(wall), bench::medianOf(worker), spread(worker), bench::medianOf(gui)};
}

// A store of `photos` memories, one every three hours up to yesterday, with three meanings each.
struct Store {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<AppDatabase> db;
    clockid_t workerClock{};
    QDate middle; // a month full of memories
    int next = 0;

    explicit Store(int photos)
    {
        path = dir.filePath(QStringLiteral("velmora.sqlite"));
        db = std::make_unique<AppDatabase>(path, &db::prepareSchema);
        const qint64 base = QDateTime::currentSecsSinceEpoch() - qint64(photos) * 10800 - 86400;
        middle = QDateTime::fromSecsSinceEpoch(base + qint64(photos / 2) * 10800).date();
        await(db->transaction([photos, base](SqlConnection& c) {
            c.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                     "INSERT INTO photos (client_photo_id, local_path, taken_at, width, height, "
                                     "created_at) SELECT lower(hex(randomblob(16))), '/photos/IMG_' || i || '.JPG', "
                                     "? + i * 10800, 4032, 3024, ? + i * 10800 + 60 FROM n"),
                {qint64(photos - 1), base, base});
            c.execute(QStringLiteral(
                "INSERT INTO meanings (photo_id, client_memory_id, body, mood, created_at, updated_at) "
                "SELECT p.id, lower(hex(randomblob(16))), '今日の写真の言葉、その' || k.k || '。', "
                "CASE k.k WHEN 0 THEN 'happy' ELSE '' END, p.taken_at + 100 + k.k, p.taken_at + 100 + k.k "
                "FROM photos p, (SELECT 0 AS k UNION ALL SELECT 1 UNION ALL SELECT 2) k ORDER BY p.id, k.k"));
        }));
        workerClock = await(db->run([](SqlConnection&) {
            clockid_t id{};
            pthread_getcpuclockid(pthread_self(), &id);
            return id;
        }));
    }

    // Saves one new memory and waits until `seen` holds; the span's figures.
    Sample saveUntil(const std::function<bool(const QString& body)>& seen, const std::function<void()>& settle)
    {
        const int n = next++;
        const QString body = QStringLiteral("新しい記憶 %1").arg(n);
        const double worker0 = cpuMs(workerClock);
        const double gui0 = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        QElapsedTimer wall;
        wall.start();
        await(db->meaningDao().saveNewMemory({.body = body,
            .height = 3024,
            .localPath = QStringLiteral("/new/IMG_%1.JPG").arg(n),
            .mood = QStringLiteral("happy"),
            .takenAt = QDateTime::currentDateTime(),
            .title = QStringLiteral("IMG_%1.JPG").arg(n),
            .width = 4032}));
        bench::runUntil([&] { return seen(body); }, "the watch to re-emit the save");
        Sample s{
            double(wall.nsecsElapsed()) / 1e6, cpuMs(workerClock) - worker0, cpuMs(CLOCK_THREAD_CPUTIME_ID) - gui0};
        settle(); // the other watches finish before the next round
        return s;
    }

    // Runs events until the worker has nothing queued.
    void drain()
    {
        await(db->run([](SqlConnection&) { return true; }));
    }
};

// Wall ms of one sqlite3 shell run over the file with this script, less the empty run.
double shellMs(const QString& path, const QByteArray& script, int repeat)
{
    const auto run = [&](const QByteArray& text) {
        QProcess shell;
        QElapsedTimer timer;
        timer.start();
        shell.start(QStringLiteral("sqlite3"), {path});
        if (!shell.waitForStarted())
            return -1.0;
        shell.write(".output /dev/null\n" + text + "\n.quit\n");
        shell.closeWriteChannel();
        shell.waitForFinished(-1);
        return double(timer.nsecsElapsed()) / 1e6;
    };
    QByteArray all;
    for (int i = 0; i < repeat; ++i)
        all += script;
    QList<double> per;
    for (int round = 0; round < 3; ++round)
        per << (run(all) - run("SELECT 1;")) / repeat;
    return bench::medianOf(per);
}

const QByteArray kSaveSql = "BEGIN IMMEDIATE;\n"
                            "SELECT id FROM photos WHERE local_path = '/shell/x.jpg' AND local_path != '' "
                            "AND asset_id IS NULL LIMIT 1;\n"
                            "INSERT INTO photos (client_photo_id, local_path, taken_at, title, width, height) VALUES "
                            "(lower(hex(randomblob(16))), NULL, strftime('%s','now'), 'x', 4032, 3024);\n"
                            "INSERT INTO meanings (photo_id, client_memory_id, body, mood) VALUES "
                            "(last_insert_rowid(), lower(hex(randomblob(16))), '新しい記憶', 'happy');\n"
                            "COMMIT;\n";
const QByteArray kLatestSql = "SELECT p.*, m.* FROM meanings m CROSS JOIN photos p ON p.id = m.photo_id "
                              "ORDER BY m.created_at DESC, m.id DESC LIMIT 1;\n";
// The columns the memory lists read.
const QByteArray kAllMemoriesSql
    = "SELECT p.id, p.asset_id, p.local_path, p.taken_at, p.width, p.height, p.created_at, p.remote_url, "
      "p.sync_state, p.web_selected, p.relinked_at, p.rotation, p.detail_layout, m.id, m.body, m.mood, "
      "m.created_at, m.sticky_color FROM photos p INNER JOIN meanings m ON m.photo_id = p.id "
      "ORDER BY p.created_at DESC, p.id DESC, m.created_at ASC, m.id ASC;\n";

void printLine(const char* what, int photos, const Figures& f)
{
    std::printf("%-6s %6d memories: wall median %8.2f ms (spread %7.2f)  worker CPU %8.2f ms (spread %7.2f)  "
                "GUI CPU %7.2f ms\n",
        what, photos, f.wall, f.wallSpread, f.worker, f.workerSpread, f.gui);
}

// One cold run of a watched query: wall from creation to the first value, and the worker's CPU.
template <class Q> Sample firstValue(Store& store, const std::function<std::unique_ptr<Q>()>& open)
{
    store.drain();
    const double worker0 = cpuMs(store.workerClock);
    QElapsedTimer wall;
    wall.start();
    auto query = open();
    bench::runUntil([&] { return query->hasValue(); }, "a first value");
    return {double(wall.nsecsElapsed()) / 1e6, cpuMs(store.workerClock) - worker0, 0};
}

template <class Q> Figures queryFigures(Store& store, const std::function<std::unique_ptr<Q>()>& open)
{
    (void)firstValue<Q>(store, open);
    QList<Sample> samples;
    for (int round = 0; round < 5; ++round)
        samples << firstValue<Q>(store, open);
    return figuresOf(samples);
}

} // namespace

int main(int argc, char** argv)
{
    pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QList<int> sizes;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        bool ok = false;
        sizes.append(argument.toInt(&ok));
        if (!ok || sizes.last() < 1) {
            std::fprintf(stderr, "usage: save_flat_bench [MEMORIES…]\n");
            return 2;
        }
    }
    if (sizes.isEmpty())
        sizes = {1000, 10000, 50000};

    struct Row {
        int photos;
        Figures home, shelf;
    };
    QList<Row> rows;
    for (const int photos : sizes) {
        Store store(photos);
        Row row{photos, {}, {}};

        // Home alone: the latest-memory watch.
        {
            auto latest = store.db->memoryDao().watchLatestMemoryPreview();
            bench::runUntil([&] { return latest->hasValue(); });
            const auto seen = [&](const QString& body) {
                return latest->value()->has_value() && (*latest->value())->meaning.body == body;
            };
            QList<Sample> samples;
            for (int round = 0; round < kWarmRounds + kRounds; ++round) {
                const Sample s = store.saveUntil(seen, [&] { store.drain(); });
                if (round >= kWarmRounds)
                    samples << s;
            }
            row.home = figuresOf(samples);
            printLine("home", photos, row.home);
        }

        // The shelf open over home: the memory list and the cover choices, as the month shelf watches them.
        {
            auto latest = store.db->memoryDao().watchLatestMemoryPreview();
            auto memories = store.db->memoryDao().watchMemories();
            auto covers = store.db->meaningDao().watchMonthlyCoverPreferences();
            bench::runUntil([&] { return latest->hasValue() && memories->hasValue() && covers->hasValue(); });
            const auto seen = [&](const QString& body) {
                const auto& list = memories->value();
                return !list->isEmpty() && !list->first().meanings.isEmpty()
                    && list->first().meanings.last().body == body;
            };
            QList<Sample> samples;
            for (int round = 0; round < kWarmRounds + kRounds; ++round) {
                const Sample s = store.saveUntil(seen, [&] { store.drain(); });
                if (round >= kWarmRounds)
                    samples << s;
            }
            row.shelf = figuresOf(samples);
            printLine("shelf", photos, row.shelf);
        }

        // What each watched query that reads photos or meanings costs to run once (a save re-runs every one alive).
        std::printf("  one run of each watch that a save re-runs (median of 5, worker CPU):\n");
        const auto report = [&](const char* name, const Figures& f) {
            std::printf("    %-34s wall %8.2f ms  worker CPU %8.2f ms (spread %6.2f)\n", name, f.wall, f.worker,
                f.workerSpread);
        };
        MemoryDao& memories = store.db->memoryDao();
        report("watchLatestMemoryPreview", queryFigures<LiveQuery<std::optional<LatestMemoryPreview>>>(store, [&] {
            return memories.watchLatestMemoryPreview();
        }));
        report("watchMemories",
            queryFigures<LiveQuery<QList<MemoryItem>>>(store, [&] { return memories.watchMemories(); }));
        report("watchMemoriesByMonth (a full month)", queryFigures<LiveQuery<QList<MemoryItem>>>(store, [&] {
            return memories.watchMemoriesByMonth(store.middle.year(), store.middle.month());
        }));
        report("watchMemory (one photo)",
            queryFigures<LiveQuery<std::optional<MemoryItem>>>(store, [&] { return memories.watchMemory(5); }));
        report("watchDecidedAssetStamps", queryFigures<LiveQuery<QList<DecidedAssetStamp>>>(store, [&] {
            return store.db->photoDao().watchDecidedAssetStamps();
        }));

        // The floor: the same SQL in the sqlite3 shell on the same file (rows formatted to /dev/null).
        store.drain();
        const double save = shellMs(store.path, kSaveSql, 20);
        const double latestSql = shellMs(store.path, kLatestSql, 20);
        const double allSql = shellMs(store.path, kAllMemoriesSql, 3);
        std::printf("  sqlite3 shell: save %.2f ms, latest memory %.2f ms, all memories %.2f ms"
                    " (home floor %.2f ms, shelf floor %.2f ms)\n",
            save, latestSql, allSql, save + latestSql, save + latestSql + allSql);
        rows << row;
    }
    if (rows.size() > 1) {
        const Row& first = rows.first();
        const Row& last = rows.last();
        std::printf("growth %d → %d memories: home wall %.2f×, worker %.2f×; shelf wall %.2f×, worker %.2f×"
                    " (flat: within 1.5×)\n",
            first.photos, last.photos, last.home.wall / first.home.wall, last.home.worker / first.home.worker,
            last.shelf.wall / first.shelf.wall, last.shelf.worker / first.shelf.worker);
    }
    return 0;
}
