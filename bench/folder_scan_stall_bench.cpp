// The longest time the window's thread is busy at once while a folder scan
// of many photos runs and hands its photos over, as the session takes them.
// Goal: under 8 ms at 100,000 files.
//   folder_scan_stall_bench [FILES] [ROUNDS]
// The folder holds hard links to the shared fixture JPEGs, so it costs no
// space; without the fixtures there is nothing to measure and the run fails.
#include "core/utils/process_memory.h"
#include "event_wait.h"
#include "features/quillo/data/folder_scan.h"
#include "fixture_photos.h"
#include "process_bench.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>

using namespace velmora;

namespace {

qint64 threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

struct Round {
    double longestGapMs = 0;
    const char* longestIn = ""; // the scan's phase then
    double longestWorkMs = 0; // of the gap, the thread's own CPU time: what other processes cannot inflate
    double totalMs = 0;
    qsizetype photos = 0;
};

Round scanOnce(const QString& folder)
{
    Round round;
    QList<UnprocessedPhoto> taken;
    bool done = false;
    FolderScan scan(folder, true, {}, {});
    const char* phase = "listing";
    const char* longestIn = "";
    QObject::connect(&scan, &FolderScan::resolving, [&] { phase = "reading"; });
    QObject::connect(&scan, &FolderScan::photoFound, [&](const UnprocessedPhoto& p) {
        phase = "handing over";
        taken.append(p);
    });
    QObject::connect(&scan, &FolderScan::completed, [&](int) {
        phase = "after";
        done = true;
    });
    QObject::connect(&scan, &FolderScan::failed, [&](const QString& why) {
        std::fprintf(stderr, "the scan failed: %s\n", qPrintable(why));
        done = true;
    });
    // A 1 ms tick: the longest gap between two ticks is the longest stall.
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    qint64 lastCpu = threadCpuNs();
    qint64 longestWork = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        const qint64 cpu = threadCpuNs();
        longest = std::max(longest, now - last);
        if (cpu - lastCpu > longestWork) {
            longestWork = cpu - lastCpu;
            longestIn = phase;
        }
        last = now;
        lastCpu = cpu;
    });
    clock.start();
    tick.start(1);
    scan.start();
    velmora::bench::runUntil([&] { return done; }, "the scan");
    // Whatever the scan leaves to the event loop after it completes counts too.
    QElapsedTimer after;
    after.start();
    velmora::bench::runUntil([&] { return after.elapsed() > 200; }, "the quiet after the scan");
    round.longestGapMs = double(longest) / 1e6;
    round.longestWorkMs = double(longestWork) / 1e6;
    round.longestIn = longestIn;
    round.totalMs = double(clock.nsecsElapsed()) / 1e6 - 200;
    round.photos = taken.size();
    return round;
}

} // namespace

int main(int argc, char* argv[])
{
    configureProcessMemory(); // as the app does first thing
    QCoreApplication app(argc, argv);
    const int files = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    const QStringList sources = velmora::bench::fixtureJpegsOrExit("folder_scan_stall_bench");
    QTemporaryDir work;
    for (int i = 0; i < files; ++i) {
        const QString dir = work.filePath(QStringLiteral("d%1").arg(i / 1000));
        if (i % 1000 == 0)
            QDir().mkpath(dir);
        const QString link = dir + QStringLiteral("/p%1.jpg").arg(i);
        if (::link(QFile::encodeName(sources.at(i % sources.size())).constData(), QFile::encodeName(link).constData())
            != 0) {
            std::fprintf(stderr, "could not link %s\n", qPrintable(link));
            return 1;
        }
    }
    QList<double> gaps;
    QList<double> totals;
    QList<double> works;
    for (int r = 0; r < rounds; ++r) {
        const Round round = scanOnce(work.path());
        std::printf("round %d: %lld photos, %.0f ms, longest stall %.1f ms (own work %.1f ms, while %s)\n", r + 1,
            static_cast<long long>(round.photos), round.totalMs, round.longestGapMs, round.longestWorkMs,
            round.longestIn);
        gaps << round.longestGapMs;
        works << round.longestWorkMs;
        totals << round.totalMs;
    }
    const auto [low, high] = std::minmax_element(gaps.begin(), gaps.end());
    std::printf("%d files: longest stall median %.1f ms (spread %.1f), of it the window thread's own work %.1f ms; "
                "scan median %.0f ms; goal < 8 ms: %s\n",
        files, velmora::bench::medianOf(gaps), *high - *low, velmora::bench::medianOf(works),
        velmora::bench::medianOf(totals), velmora::bench::medianOf(gaps) < 8.0 ? "met" : "not met");
    return 0;
}
