// Bookshelf grouping over 50,000 memories with 3 meanings each across 120
// months, next to the memory read it groups, so the two can be compared.
//
//   build/bin/bookshelf_bench [--benchmark_filter=...]
#include "core/database/app_database.h"
#include "core/database/daos/memory_dao.h"
#include "core/database/schema.h"
#include "core/presentation/mood_table.h"
#include "core/utils/local_time_zone.h"
#include "features/bookshelf/domain/custom_shelf_book.h"
#include "features/bookshelf/domain/group_by_year.h"
#include "features/bookshelf/domain/monthly_memory_book.h"
#include "features/bookshelf/domain/mood_book.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace velmora;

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

// The memory read the providers group, from a committed store of the same size.
void BM_WatchMemoriesQuery(benchmark::State& state)
{
    QTemporaryDir dir;
    AppDatabase db(dir.filePath(QStringLiteral("velmora.sqlite")), &db::prepareSchema);
    bool seeded = false;
    auto seed = [&]() -> QCoro::Task<> {
        co_await db.transaction([](SqlConnection& c) {
            for (int i = 0; i < kMemories; ++i) {
                c.execute(QStringLiteral(
                              "INSERT INTO photos (client_photo_id, local_path, taken_at, width, height, created_at) "
                              "VALUES (lower(hex(randomblob(16))), ?, ?, 4032, 3024, ?)"),
                    {QStringLiteral("/photos/IMG_%1.JPG").arg(i), takenSeconds(i), takenSeconds(i) + 60});
                const qint64 photo = c.lastInsertRowId();
                for (int m = 0; m < kMeaningsPerMemory; ++m)
                    c.execute(QStringLiteral("INSERT INTO meanings (photo_id, client_memory_id, body, mood) "
                                             "VALUES (?, lower(hex(randomblob(16))), ?, ?)"),
                        {photo, QStringLiteral("今日の言葉"), m == 0 ? QStringLiteral("happy") : QString()});
            }
        });
        seeded = true;
    }();
    while (!seeded)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    for (auto _ : state) {
        auto watch = db.memoryDao().watchMemories();
        while (!watch->hasValue() && watch->errorMessage().isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        benchmark::DoNotOptimize(watch->value()->size());
    }
}

BENCHMARK(BM_SortMemories)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthBooks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoodBooks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomBooks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WatchMemoriesQuery)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
