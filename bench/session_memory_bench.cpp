// Memory of the whole app (offscreen, software rendering, fake platform
// services): idle on home, the peak of a session that passes 120 real camera
// photos one by one, and home again after it. Resident set sizes from
// /proc/self/status. The shared photo fixtures are required.
//   session_memory_bench [GLANCE_MS=120]   (time on each photo before Space)
#include "app_bench.h"
#include "core/navigation/router.h"
#include "core/utils/local_time_zone.h"
#include "core/utils/process_memory.h"
#include "fixture_photos.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QTest>
#include <cstdio>

using namespace velmora;
using namespace velmora::bench;

namespace {

// VmRSS or VmHWM in MiB.
double statusMiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        qFatal("no /proc/self/status");
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The field is passed with its colon, and the extra 1 skips the separator after it. A line
        // of "VmRSS:", a tab and "204800 kB" leaves "204800 kB", whose first word divided by 1024
        // gives 200.0 MiB.
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field)) + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    qFatal("no %s", field);
}

// Empty while the item does not exist, so a wait on a prefix of this text simply goes on until the
// session view is there.
QString positionOf(QQuickWindow* window)
{
    QQuickItem* text = findNamed(window->contentItem(), QStringLiteral("quilloPositionText"));
    return text ? text->property("text").toString() : QString();
}

// Keeps the event loop running while it waits, so the app can go on loading and painting; a plain
// sleep would hold it still.
void settle(int ms)
{
    QTest::qWait(ms);
}

} // namespace

int main(int argc, char** argv)
{
    // As the program does.
    configureProcessMemory();
    pinLocalTimeZone();
    // Both variables have to be in place before the application object and the first window are
    // made. A value already set from outside wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication qtApp(argc, argv);
    const int glanceMs = argc > 1 ? QByteArray(argv[1]).toInt() : 120;
    // Comes before the app is built, so that standard locations resolve to Qt's test folders and
    // not to the user's own data.
    QStandardPaths::setTestModeEnabled(true);

    constexpr int kPhotos = 120;
    const QStringList sources = velmora::bench::fixtureJpegsOrExit("session_memory_bench");
    QTemporaryDir folder;
    for (int i = 0; i < kPhotos; ++i) {
        // Fixtures repeat when there are fewer than 120, but each copy is a file with its own
        // name: with 50 sources, IMG_0057.jpg is a copy of sources[7].
        const QString target = folder.filePath(QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        if (!QFile::copy(sources[i % sources.size()], target))
            qFatal("could not copy a photo");
    }

    AppUnderBench app(1200, 800);
    app.window->requestActivate();
    runUntil([&] { return findNamed(app.window->contentItem(), QStringLiteral("homeQuilloButton")); }, "home");
    // Lets start-up work die down, so that it does not count towards the idle figure.
    settle(2000);
    const double idle = statusMiB("VmRSS:");

    // The answer has to be there before the card is clicked below.
    app.platform->filePicker.folderAnswer = folder.path();
    app.services->router()->push(QStringLiteral("/quillo"));
    runUntil([&] { return findNamed(app.window->contentItem(), QStringLiteral("modeCardFolder")); }, "the modes");
    settle(500);
    // Looked up again after the pause, so the click goes to where the card is by then.
    QQuickItem* card = findNamed(app.window->contentItem(), QStringLiteral("modeCardFolder"));
    QTest::mouseClick(app.window, Qt::LeftButton, {}, card->mapToScene(card->boundingRect().center()).toPoint());
    runUntil([&] { return positionOf(app.window).startsWith(QStringLiteral("1 / ")); }, "the first photo");
    double peakRss = statusMiB("VmRSS:");
    // Files the scan cannot read are not offered.
    const int offered = positionOf(app.window).section(QStringLiteral(" / "), 1).toInt();
    // The position counts from 1, so 120 offered photos take 119 key presses and the last one
    // stays on screen.
    for (int shown = 1; shown < offered; ++shown) {
        settle(glanceMs); // a glance at each photo
        QTest::keyClick(app.window, Qt::Key_Space);
        // The separator is part of the prefix, so that "1 / " does not match "12 / 120".
        const QString next = QStringLiteral("%1 / ").arg(shown + 1);
        runUntil([&] { return positionOf(app.window).startsWith(next); }, "the next photo");
        // Sampled once per photo, so a short spike in between can be missed; the high-water mark
        // printed at the end covers those.
        peakRss = std::max(peakRss, statusMiB("VmRSS:"));
    }
    settle(500);
    peakRss = std::max(peakRss, statusMiB("VmRSS:"));
    app.services->router()->go(QStringLiteral("/"));
    runUntil([&] { return findNamed(app.window->contentItem(), QStringLiteral("homeQuilloButton")); }, "home again");
    settle(3000);
    const double after = statusMiB("VmRSS:");
    std::printf("resident memory, whole app offscreen (software rendering), %d real photos passed one by one, %d ms "
                "on each:\n",
        offered, glanceMs);
    std::printf("  idle on home          %7.1f MiB\n", idle);
    // VmHWM is the kernel's own peak for the whole life of the process, start-up included, so it
    // can lie above the sampled one.
    std::printf("  peak during session   %7.1f MiB (high-water mark %.1f MiB)\n", peakRss, statusMiB("VmHWM:"));
    std::printf("  home after session    %7.1f MiB (%+.1f MiB over idle)\n", after, after - idle);
    return 0;
}
