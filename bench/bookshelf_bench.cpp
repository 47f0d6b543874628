// Bookshelf grouping over 50,000 memories with 3 meanings each across 120
// months, next to the memory read it groups, so the two can be compared; and
// opening "/memories" in the whole app over a store of that size, next to the
// same read from that store.
//
//   build/bin/bookshelf_bench [--benchmark_filter=...]
#include "app/app_services.h"
#include "app/app_ui.h"
#include "core/database/app_database.h"
#include "core/database/daos/memory_dao.h"
#include "core/database/schema.h"
#include "core/database/sql_connection.h"
#include "core/navigation/router.h"
#include "core/presentation/mood_table.h"
#include "core/utils/group_by_year.h"
#include "core/utils/local_time_zone.h"
#include "event_wait.h"
#include "features/custom_book/domain/custom_shelf_book.h"
#include "features/memory_list/domain/monthly_memory_book.h"
#include "features/memory_list/domain/mood_book.h"
#include "support/fake_platform.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

using namespace velmora;
using velmora::bench::runUntil;

namespace {

constexpr int kMemories = 50000;
constexpr int kMeaningsPerMemory = 3;
constexpr int kMonths = 120;

// Photos spread evenly over ten years, in no particular order of id.
qint64 takenSeconds(int i)
{
    static const qint64 base = QDateTime(QDate(2015, 1, 1), QTime(12, 0)).toSecsSinceEpoch();
    const qint64 span = qint64(kMonths) * 30 * 24 * 3600;
    return base + (qint64(i) * 7919 % kMemories) * (span / kMemories);
}

QList<MemoryItem> generatedMemories()
{
    const QList<MoodOption>& moods = moodOptions();
    QList<MemoryItem> memories;
    memories.reserve(kMemories);
    for (int i = 0; i < kMemories; ++i) {
        MemoryItem item;
        item.photo.id = i + 1;
        item.photo.localPath = QStringLiteral("/photos/IMG_%1.JPG").arg(i);
        item.photo.takenAt = QDateTime::fromSecsSinceEpoch(takenSeconds(i));
        item.photo.createdAt = *item.photo.takenAt;
        for (int m = 0; m < kMeaningsPerMemory; ++m)
            item.meanings.append({qint64(i) * kMeaningsPerMemory + m, QStringLiteral("今日の言葉"),
                m == 0 ? moods[i % moods.size()].key : QString(), item.photo.createdAt, std::nullopt});
        memories.append(std::move(item));
    }
    return memories;
}

const QList<MemoryItem>& memories()
{
    static const QList<MemoryItem> list = generatedMemories();
    return list;
}

QList<CustomBookRecord> records()
{
    QList<CustomBookRecord> books;
    for (int b = 0; b < 20; ++b) {
        CustomBookRecord record;
        record.id = b + 1;
        for (int i = b; i < kMemories; i += 97)
            record.photoIds.append(i + 1);
        books.append(record);
    }
    return books;
}

void BM_SortMemories(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SortedMemories::sort(memories()));
}

void BM_MonthBooks(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(groupBooksByYear(groupIntoMonthBooks(SortedMemories::sort(memories()), {})));
}

void BM_MoodBooks(benchmark::State& state)
{
    const QStringList keys = allMoodKeys();
    for (auto _ : state)
        benchmark::DoNotOptimize(groupIntoMoodBooks(SortedMemories::sort(memories()), keys));
}

void BM_CustomBooks(benchmark::State& state)
{
    const QList<CustomBookRecord> books = records();
    for (auto _ : state)
        benchmark::DoNotOptimize(groupIntoCustomBooks(SortedMemories::sort(memories()), books));
}

// The same memories, committed to a store.
void seedStore(AppDatabase& db)
{
    bool seeded = false;
    QString failure;
    // A named closure: the coroutine reads its captures after it suspends.
    auto seedJob = [&]() -> QCoro::Task<> {
        try {
            co_await db.transaction([](SqlConnection& c) {
                for (int i = 0; i < kMemories; ++i) {
                    c.execute(QStringLiteral("INSERT INTO photos (client_photo_id, local_path, taken_at, width, "
                                             "height, created_at) "
                                             "VALUES (lower(hex(randomblob(16))), ?, ?, 4032, 3024, ?)"),
                        {QStringLiteral("/photos/IMG_%1.JPG").arg(i), takenSeconds(i), takenSeconds(i) + 60});
                    const qint64 photo = c.lastInsertRowId();
                    for (int m = 0; m < kMeaningsPerMemory; ++m) {
                        c.execute(QStringLiteral("INSERT INTO meanings (photo_id, client_memory_id, body, mood) "
                                                 "VALUES (?, lower(hex(randomblob(16))), ?, ?)"),
                            {photo, QStringLiteral("今日の言葉"), m == 0 ? QStringLiteral("happy") : QString()});
                    }
                }
            });
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
        seeded = true;
    };
    auto seeding = seedJob();
    runUntil([&] { return seeded; }, "the seeded store");
    if (!failure.isEmpty())
        qFatal("seeding the store failed: %s", qPrintable(failure));
}

// Milliseconds from asking for the memories to having all of them.
double timeMemoryQuery(AppDatabase& db)
{
    QElapsedTimer timer;
    timer.start();
    auto watch = db.memoryDao().watchMemories();
    runUntil([&] { return watch->hasValue() || !watch->errorMessage().isEmpty(); });
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (!watch->hasValue() || watch->value()->size() != kMemories)
        qFatal("the memory query did not answer the seeded store");
    return ms;
}

// The memory read the providers group, from a committed store of the same size.
void BM_WatchMemoriesQuery(benchmark::State& state)
{
    QTemporaryDir dir;
    AppDatabase db(dir.filePath(QStringLiteral("velmora.sqlite")), &db::prepareSchema);
    seedStore(db);
    for (auto _ : state)
        benchmark::DoNotOptimize(timeMemoryQuery(db));
}

bool nameStartsWithAny(const QString& name, std::initializer_list<QLatin1String> prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(), [&](QLatin1String p) { return name.startsWith(p); });
}

// Items under root whose name marks a book view, and all items under root.
struct AliveCount {
    int books = 0;
    int items = 0;
};

void countAlive(QQuickItem* item, AliveCount& count)
{
    ++count.items;
    if (nameStartsWithAny(item->objectName(),
            {QLatin1String("monthSpine"), QLatin1String("emptySpine"), QLatin1String("moodBook_"),
                QLatin1String("customBookSpine")}))
        ++count.books;
    for (QQuickItem* child : item->childItems())
        countAlive(child, count);
}

QQuickItem* findNamed(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

// A visible book spine anywhere under item: the shelf has its books.
bool showsSpine(QQuickItem* item)
{
    if (!item->isVisible())
        return false;
    if (nameStartsWithAny(item->objectName(), {QLatin1String("monthSpine"), QLatin1String("emptySpine")}))
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), showsSpine);
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The whole app in an offscreen 1200 x 800 window over a store of the seeded
// size. Rounds alternate the memory query alone and pushing "/memories" until
// the first frame that shows the month shelf with its books, both timed the
// same way on the same store; the counters carry the median and the spread
// (max - min) of each, and the book views alive once the shelf shows.
void BM_OpenMonthShelf(benchmark::State& state)
{
    const int rounds = int(state.range(0));
    QTemporaryDir home;
    const QByteArray oldData = qgetenv("XDG_DATA_HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    // The app's store goes under the throw-away home, not the shared test folder.
    QStandardPaths::setTestModeEnabled(false);
    {
        auto platform = std::make_unique<testing::FakePlatform>();
        platform->preferences.values.insert(QStringLiteral("onboarding_complete"), true);
        auto services = std::make_unique<AppServices>(platform->registry, AppConfig::fromBuild());
        auto ui = std::make_unique<AppUi>(*services);
        QQuickWindow* window = platform->window.quickWindow();
        window->resize(1200, 800);
        window->show();
        if (!ui->start(window))
            qFatal("the app did not start");
        seedStore(*services->database());
        Router* router = services->router();
        const QString start = router->currentLocation();

        bool framed = false;
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
            QQuickItem* shelf = findNamed(window->contentItem(), QStringLiteral("monthlyShelf"));
            if (shelf && showsSpine(shelf))
                framed = true;
        });

        QList<double> queryMs, frameMs;
        AliveCount alive;
        for (auto _ : state) {
            for (int round = 0; round < rounds; ++round) {
                queryMs.append(timeMemoryQuery(*services->database()));

                framed = false;
                QElapsedTimer timer;
                timer.start();
                router->push(QStringLiteral("/memories"));
                runUntil([&] { return framed; }, "the month shelf's first frame");
                frameMs.append(double(timer.nsecsElapsed()) / 1e6);

                alive = {};
                countAlive(window->contentItem(), alive);
                router->pop();
                // The page is gone before the next round starts.
                runUntil(
                    [&] {
                        return router->currentLocation() == start
                            && !findNamed(window->contentItem(), QStringLiteral("memoryListPage"));
                    },
                    "the page to close");
            }
        }
        auto spread = [](const QList<double>& v) {
            return *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
        };
        state.counters["query_median_ms"] = median(queryMs);
        state.counters["query_spread_ms"] = spread(queryMs);
        state.counters["frame_median_ms"] = median(frameMs);
        state.counters["frame_spread_ms"] = spread(frameMs);
        state.counters["frame_per_query"] = median(frameMs) / median(queryMs);
        state.counters["book_views_alive"] = alive.books;
        state.counters["items_alive"] = alive.items;
        state.counters["rounds"] = double(queryMs.size());
        ui.reset();
        services.reset();
    }
    QStandardPaths::setTestModeEnabled(true);
    qputenv("XDG_DATA_HOME", oldData);
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

BENCHMARK(BM_SortMemories)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthBooks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoodBooks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomBooks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WatchMemoriesQuery)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_OpenMonthShelf)->Arg(7)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    pinLocalTimeZone();
    // The shelf is drawn offscreen by the software renderer, as in the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
