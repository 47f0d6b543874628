// velmora-scan DIR [--recursive] [--quiet] [--stats]: the folder scan's events
// as JSON lines, with nothing excluded. Runs the same code as the writing
// session. --stats prints to stderr the wall time and the longest stretch the
// event loop (the GUI thread in the app) could not run a 1 ms timer.
#include "core/utils/local_time_zone.h"
#include "features/quillo/data/folder_scan.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <cstdio>

using namespace velmora;

namespace {
bool g_quiet = false;

void printLine(const QJsonObject& object)
{
    if (g_quiet)
        return;
    std::fputs(QJsonDocument(object).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
}
} // namespace

int main(int argc, char* argv[])
{
    // As the app does: local times without re-reading the zone file each time.
    pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool recursive = args.removeAll(QStringLiteral("--recursive")) > 0;
    const bool quiet = args.removeAll(QStringLiteral("--quiet")) > 0;
    const bool stats = args.removeAll(QStringLiteral("--stats")) > 0;
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: velmora-scan DIR [--recursive] [--quiet] [--stats]\n");
        return 2;
    }
    g_quiet = quiet;
    FolderScan scan(args.first(), recursive, {}, {});
    // Probe: a 1 ms timer; the longest gap between its ticks, minus the
    // interval, is the longest time the loop was kept busy.
    QElapsedTimer wall;
    QElapsedTimer sinceTick;
    qint64 worstGapNs = 0;
    int photos = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        worstGapNs = qMax(worstGapNs, sinceTick.nsecsElapsed());
        sinceTick.restart();
    });
    QObject::connect(&scan, &FolderScan::photoFound, [&photos](const UnprocessedPhoto&) { ++photos; });
    QObject::connect(&scan, &FolderScan::completed, [&](int skipped) {
        if (!stats)
            return;
        worstGapNs = qMax(worstGapNs, sinceTick.nsecsElapsed());
        std::fprintf(stderr, "photos %d skipped %d wall_ms %.1f max_loop_busy_ms %.2f\n", photos, skipped,
            wall.nsecsElapsed() / 1e6, qMax<qint64>(0, worstGapNs - 1000000) / 1e6);
    });
    QObject::connect(&scan, &FolderScan::counting, [](int count) {
        printLine({{"event", "counting"}, {"count", count}});
    });
    QObject::connect(&scan, &FolderScan::resolving, [] { printLine({{"event", "resolving"}}); });
    QObject::connect(&scan, &FolderScan::photoFound, [](const UnprocessedPhoto& p) {
        printLine({{"event", "photo"}, {"path", p.photo.localPath.value_or(QString())},
            {"takenAt", p.takenAt.toString(Qt::ISODate)}, {"width", p.photo.width}, {"height", p.photo.height}});
    });
    QObject::connect(&scan, &FolderScan::completed, [](int skipped) {
        printLine({{"event", "completed"}, {"skipped", skipped}});
        QCoreApplication::quit();
    });
    QObject::connect(&scan, &FolderScan::failed, [](const QString& message) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        QCoreApplication::exit(1);
    });
    wall.start();
    sinceTick.start();
    if (stats)
        probe.start();
    scan.start();
    return app.exec();
}
