// Opening a month book of 5 pages next to one of 500, and turning a page of
// the big one, in the whole app (offscreen, 1200 x 800) over real photos.
//
//   build/bin/detail_bench [--benchmark_filter=...]
#include "app_bench.h"
#include "core/database/app_database.h"
#include "core/database/sql_connection.h"
#include "core/navigation/router.h"
#include "core/utils/local_time_zone.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>
#include <benchmark/benchmark.h>

using namespace velmora;
using namespace velmora::bench;

namespace {

constexpr int kSmallBook = 5;
constexpr int kBigBook = 500;

// The fixture JPEGs; a run without them measures nothing and says so.
QStringList fixturePhotos()
{
    QStringList files;
    QDirIterator it(QStringLiteral(VELMORA_SHARED_PHOTOS_DIR "/jpeg"),
        {QStringLiteral("*.jpg"), QStringLiteral("*.JPG"), QStringLiteral("*.jpeg")}, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    if (files.isEmpty())
        qFatal("no fixture photos under %s", VELMORA_SHARED_PHOTOS_DIR);
    return files;
}

// One month of `pages` memories; each photo is its own link (a stored path
// is unique) to one of the fixtures, in turn. Answers the photo id of the
// book's third page.
qint64 seedMonth(AppDatabase& db, int year, int month, int pages, const QStringList& fixtures, const QDir& links)
{
    QStringList photos;
    for (int i = 0; i < pages; ++i) {
        // Counted from the newest page, so both books open on the same photos.
        const QString fixture = fixtures[(pages - 1 - i) % fixtures.size()];
        const QString link = links.filePath(
            QStringLiteral("%1-%2-%3.%4").arg(year).arg(month).arg(i).arg(QFileInfo(fixture).suffix()));
        if (!QFile::link(fixture, link))
            qFatal("could not link %s", qPrintable(link));
        photos << link;
    }
    qint64 third = 0;
    bool done = false;
    auto job = [&]() -> QCoro::Task<> {
        // A named job: this compiler loses the captures of a closure made
        // inside the co_await expression.
        auto insert = [=](SqlConnection& c) {
            qint64 pick = 0;
            for (int i = 0; i < pages; ++i) {
                const QDateTime taken(QDate(year, month, 1 + i % 28), QTime(8, 0).addSecs(i * 60));
                c.execute(QStringLiteral("INSERT INTO photos (client_photo_id, local_path, taken_at) "
                                         "VALUES (lower(hex(randomblob(16))), ?, ?)"),
                    {photos[i], taken.toSecsSinceEpoch()});
                const qint64 photo = c.lastInsertRowId();
                c.execute(QStringLiteral("INSERT INTO meanings (photo_id, client_memory_id, body, mood) "
                                         "VALUES (?, lower(hex(randomblob(16))), ?, 'calm')"),
                    {photo, QStringLiteral("海沿いの道を歩いた日のこと。")});
                if (i == pages - 3)
                    pick = photo; // newest first: the third page from the front
            }
            return pick;
        };
        try {
            auto writing = db.transaction(insert);
            third = co_await writing;
        } catch (const std::exception& e) {
            qFatal("seeding the store failed: %s", e.what());
        }
        done = true;
    };
    auto seeding = job();
    runUntil([&] { return done; }, "the seeded month");
    return third;
}

// Every image under item has finished loading (or failed), and there is one.
bool imagesSettled(QQuickItem* item, int& images)
{
    if (item->inherits("QQuickImageBase")) {
        ++images;
        const int status = item->property("status").toInt();
        if (status == 2) // Loading
            return false;
    }
    for (QQuickItem* child : item->childItems()) {
        if (!imagesSettled(child, images))
            return false;
    }
    return true;
}

// The open page is drawn with its photo.
bool pageComplete(QQuickWindow* window)
{
    QQuickItem* shell = findNamed(window->contentItem(), QStringLiteral("bookDetailShell"));
    QQuickItem* pages = shell ? findNamed(shell, QStringLiteral("detailPages")) : nullptr;
    // Placed at the page it opened at, standing still.
    if (!pages || !shell->property("placed").toBool() || pages->property("moving").toBool())
        return false;
    auto* current = qvariant_cast<QQuickItem*>(pages->property("currentItem"));
    int images = 0;
    return current && imagesSettled(current, images) && images > 0;
}

// Rounds alternate opening the small and the big book at its third page,
// from the route push to the first frame that shows the page with its photo
// decoded; then, in the big book, → until the next page is drawn complete.
void BM_OpenSmallAndBigBook(benchmark::State& state)
{
    const int rounds = int(state.range(0));
    const QStringList photos = fixturePhotos();
    AppUnderBench app(1200, 800);
    AppDatabase& db = *app.services->database();
    QTemporaryDir links;
    const qint64 small = seedMonth(db, 2024, 3, kSmallBook, photos, QDir(links.path()));
    const qint64 big = seedMonth(db, 2024, 5, kBigBook, photos, QDir(links.path()));
    Router* router = app.services->router();
    runUntil([&] { return findNamed(app.window->contentItem(), QStringLiteral("homeQuilloButton")); }, "home");
    const QString start = router->currentLocation();

    bool complete = false;
    QObject::connect(app.window, &QQuickWindow::frameSwapped, app.window, [&] {
        if (pageComplete(app.window))
            complete = true;
    });
    auto openMs = [&](qint64 photo) {
        complete = false;
        QElapsedTimer timer;
        timer.start();
        router->push(QStringLiteral("/memories/%1").arg(photo));
        runUntil([&] { return complete; }, "the open page's first complete frame");
        return double(timer.nsecsElapsed()) / 1e6;
    };
    auto close = [&] {
        router->pop();
        runUntil(
            [&] {
                return router->currentLocation() == start
                    && !findNamed(app.window->contentItem(), QStringLiteral("memoryDetailPage"));
            },
            "the book to close");
    };

    QList<double> smallMs, bigMs, turnMs;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            smallMs.append(openMs(small));
            close();
            bigMs.append(openMs(big));
            // Let the neighbours decode, as a reader would before turning.
            QTest::qWait(500);
            complete = false;
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(app.window, Qt::Key_Right);
            runUntil([&] { return complete; }, "the next page");
            turnMs.append(double(timer.nsecsElapsed()) / 1e6);
            close();
        }
    }
    state.counters["open5_median_ms"] = median(smallMs);
    state.counters["open5_spread_ms"] = spread(smallMs);
    state.counters["open500_median_ms"] = median(bigMs);
    state.counters["open500_spread_ms"] = spread(bigMs);
    state.counters["open500_per_open5"] = median(bigMs) / median(smallMs);
    state.counters["turn_median_ms"] = median(turnMs);
    state.counters["turn_spread_ms"] = spread(turnMs);
    state.counters["rounds"] = double(smallMs.size());
}

BENCHMARK(BM_OpenSmallAndBigBook)->Arg(7)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    pinLocalTimeZone();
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
