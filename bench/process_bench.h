#pragma once

// Whole process against whole process: each side is started the same way,
// the two alternate round by round, and the median and spread of the wall
// times are reported. A side that fails is a broken run, not a figure.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace velmora::bench {

struct ProcessSide {
    QString name;
    QString program;
    QStringList arguments;
};

inline double runProcessMs(const ProcessSide& side)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(side.program, side.arguments);
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed (exit %d): %s %s\n", qPrintable(side.name), process.exitCode(),
            qPrintable(side.program), qPrintable(side.arguments.join(QLatin1Char(' '))));
        std::exit(1);
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

inline double medianOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Prints one line per side and the ratio of the medians (first / second).
inline double compareProcesses(const ProcessSide& first, const ProcessSide& second, int rounds)
{
    runProcessMs(first); // warm the page cache for both
    runProcessMs(second);
    QList<double> a, b;
    for (int round = 0; round < rounds; ++round) {
        a.append(runProcessMs(first));
        b.append(runProcessMs(second));
    }
    auto line = [rounds](const ProcessSide& side, const QList<double>& ms) {
        std::printf("%-44s median %9.1f ms  spread %7.1f ms (min %.1f, max %.1f, %d rounds)\n", qPrintable(side.name),
            medianOf(ms), *std::max_element(ms.begin(), ms.end()) - *std::min_element(ms.begin(), ms.end()),
            *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()), rounds);
    };
    line(first, a);
    line(second, b);
    const double ratio = medianOf(a) / medianOf(b);
    std::printf("ratio of medians %.2f\n", ratio);
    return ratio;
}

// The tool next to this benchmark (both build into the same bin folder).
inline QString siblingTool(const char* name)
{
    QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
    if (!QFile::exists(path)) {
        std::fprintf(stderr, "missing %s (build it first)\n", qPrintable(path));
        std::exit(1);
    }
    return path;
}

} // namespace velmora::bench
