// Start → first frame: `velmora` against a bare Qt Quick window, whole
// processes started the same way and ended at their first frame, interleaved
// over rounds; medians and spreads. Each side also reports how long its shown
// window waited for that frame (what a user would see as a blank window).
// Run through bench/startup_bench.sh, which gives it a display and throw-away
// data folders.
//   startup_bench [ROUNDS=9]
#include "process_bench.h"

#include <QProcess>
#include <QRegularExpression>

using namespace velmora::bench;

namespace {

struct Start {
    double wallMs = 0;
    double blankMs = 0;
};

Start runOnce(const ProcessSide& side)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(side.program, side.arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed (exit %d)\n", qPrintable(side.name), process.exitCode());
        std::exit(1);
    }
    const double wall = double(timer.nsecsElapsed()) / 1e6;
    static const QRegularExpression line(QStringLiteral("shown to first frame (-?\\d+) ms"));
    const auto match = line.match(QString::fromUtf8(process.readAllStandardOutput()));
    if (!match.hasMatch()) {
        std::fprintf(stderr, "%s ended without reaching a frame\n", qPrintable(side.name));
        std::exit(1);
    }
    return {wall, match.captured(1).toDouble()};
}

void report(const ProcessSide& side, const QList<Start>& starts)
{
    QList<double> wall, blank;
    for (const Start& s : starts) {
        wall << s.wallMs;
        blank << s.blankMs;
    }
    const auto spread = [](const QList<double>& v) {
        return *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
    };
    std::printf("%-28s start → first frame median %7.1f ms  spread %6.1f ms (min %.1f)   shown → first frame median "
                "%6.1f ms (max %.1f)\n",
        qPrintable(side.name), medianOf(wall), spread(wall), *std::min_element(wall.begin(), wall.end()),
        medianOf(blank), *std::max_element(blank.begin(), blank.end()));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 9;
    if (rounds < 1) {
        std::fprintf(stderr, "usage: startup_bench [ROUNDS>=1]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "startup_bench: no display (run bench/startup_bench.sh)\n");
        return 1;
    }
    const ProcessSide velmora{
        QStringLiteral("velmora"), siblingTool("velmora"), {QStringLiteral("--first-frame-exit")}};
    const ProcessSide bare{QStringLiteral("bare Qt Quick window"), siblingTool("bare_quick_window"), {}};
    runOnce(velmora); // the page cache and the font cache, for both
    runOnce(bare);
    QList<Start> a, b;
    for (int round = 0; round < rounds; ++round) {
        a << runOnce(velmora);
        b << runOnce(bare);
    }
    report(velmora, a);
    report(bare, b);
    QList<double> wa, wb;
    for (const Start& s : a)
        wa << s.wallMs;
    for (const Start& s : b)
        wb << s.wallMs;
    std::printf("ratio of medians %.2f (goal ≤ 1.5)\n", medianOf(wa) / medianOf(wb));
    return 0;
}
