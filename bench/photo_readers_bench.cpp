// In-process cost of the photo metadata readers per file, next to a bare
// read of the first 128 KiB, over the shared fixture photos.
#include "core/photo/photo_metadata_readers.h"

#include <QDirIterator>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
const QStringList& photos()
{
    // Filled on the first call, which is the check in main, so the directory walk is never part of
    // a measured loop.
    static const QStringList files = [] {
        QStringList list;
        QDirIterator it(QStringLiteral(VELMORA_SHARED_PHOTOS_DIR), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.endsWith(QLatin1String(".md")) && !path.endsWith(QLatin1String(".tsv")))
                list << path;
        }
        return list;
    }();
    return files;
}

// Walks the list round robin, one file per iteration: with 3 files, 7 iterations read 0, 1, 2, 0,
// 1, 2, 0. The reported time is thus an average over the mix of fixtures. The list must not be
// empty, since it is indexed and its size is a divisor; main checks that first.
template <class Fn> void perFile(benchmark::State& state, Fn fn)
{
    const QStringList& files = photos();
    qsizetype i = 0;
    for (auto _ : state) {
        fn(files[i]);
        i = (i + 1) % files.size();
    }
    // One iteration is one file, so the items per second are files per second.
    state.SetItemsProcessed(state.iterations());
}
} // namespace

static void BM_ReadFirst128KiB(benchmark::State& state)
{
    static char buffer[131072];
    perFile(state, [](const QString& path) {
        // Encoding the name, opening and closing are timed along with the read. A file that cannot
        // be opened still counts as an iteration.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            benchmark::DoNotOptimize(::read(fd, buffer, sizeof buffer));
            ::close(fd);
        }
    });
}
BENCHMARK(BM_ReadFirst128KiB);

static void BM_ExifDate(benchmark::State& state)
{
    perFile(state, [](const QString& path) { benchmark::DoNotOptimize(velmora::readExifTakenAtSync(path)); });
}
BENCHMARK(BM_ExifDate);

static void BM_PixelSize(benchmark::State& state)
{
    perFile(state, [](const QString& path) { benchmark::DoNotOptimize(velmora::resolvePhotoPixelSizeSync(path)); });
}
BENCHMARK(BM_PixelSize);

// Both readers on the same path in turn, to set against the sum of the two separate figures.
static void BM_DateAndSize(benchmark::State& state)
{
    perFile(state, [](const QString& path) {
        benchmark::DoNotOptimize(velmora::readExifTakenAtSync(path));
        benchmark::DoNotOptimize(velmora::resolvePhotoPixelSizeSync(path));
    });
}
BENCHMARK(BM_DateAndSize);

int main(int argc, char** argv)
{
    // Without its input a benchmark measures nothing: that is a failure.
    if (photos().isEmpty()) {
        std::fprintf(stderr, "no photo fixtures at %s\n", VELMORA_SHARED_PHOTOS_DIR);
        return 1;
    }
    // Initialize takes the flags it knows out of argv, so whatever is left is unrecognized and
    // ends the run.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
