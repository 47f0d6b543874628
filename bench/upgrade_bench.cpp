// Upgrading a version-1 store of 1,000, 10,000 and 50,000 photos (each with
// one to three meanings, a few duplicates to merge) to the current schema, as
// the app does at start. Prints the median and spread of each size and how
// the time grows from size to size: a linear upgrade grows by about the
// ratio of the sizes.
#include "core/database/schema.h"
#include "process_bench.h"

#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace {

void exec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "upgrade_bench: %s\n", error ? error : "sqlite error");
        std::exit(1);
    }
}

// The version-1 tables of the test fixture, without its rows.
std::string versionOneSchema()
{
    QFile fixture(QStringLiteral(VELMORA_FIXTURES_DIR "/db/v1.sql"));
    if (!fixture.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "upgrade_bench: the version-1 schema is missing: %s\n", qPrintable(fixture.fileName()));
        std::exit(1);
    }
    const QByteArray sql = fixture.readAll();
    const qsizetype rows = sql.indexOf("INSERT");
    return (rows < 0 ? sql : sql.left(rows)).toStdString() + "PRAGMA user_version = 1;";
}

void buildStore(const QString& path, int photos)
{
    QFile::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    exec(db, versionOneSchema());
    exec(db, "BEGIN");
    sqlite3_stmt* photo = nullptr;
    sqlite3_prepare_v2(db,
        "INSERT INTO photos (client_photo_id, local_path, taken_at, width, height) VALUES (?, ?, ?, 4000, 3000)", -1,
        &photo, nullptr);
    sqlite3_stmt* meaning = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO meanings (photo_id, client_memory_id, body, mood) VALUES (?, ?, ?, 'happy')",
        -1, &meaning, nullptr);
    for (int i = 1; i <= photos; ++i) {
        // One photo in a hundred is a second row of an earlier file: the upgrade merges them.
        const int file = i % 100 == 0 ? i - 50 : i;
        const std::string clientId = "c-" + std::to_string(i);
        const std::string path
            = "/home/u/photos/" + std::to_string(file / 500) + "/IMG_" + std::to_string(file) + ".jpg";
        sqlite3_bind_text(photo, 1, clientId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(photo, 2, path.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(photo, 3, 1600000000LL + i * 3600LL);
        sqlite3_step(photo);
        sqlite3_reset(photo);
        for (int m = 0; m < 1 + i % 3; ++m) {
            const std::string memoryId = clientId + "-" + std::to_string(m);
            sqlite3_bind_int(meaning, 1, i);
            sqlite3_bind_text(meaning, 2, memoryId.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(meaning, 3, "海の近くで、また来たいと思った日。", -1, SQLITE_STATIC);
            sqlite3_step(meaning);
            sqlite3_reset(meaning);
        }
    }
    sqlite3_finalize(photo);
    sqlite3_finalize(meaning);
    exec(
        db, "INSERT INTO photo_statuses (asset_id, status) SELECT local_path, 'skipped' FROM photos WHERE id % 50 = 0");
    exec(db, "COMMIT");
    sqlite3_close(db);
}

double upgradeMs(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    QElapsedTimer timer;
    timer.start();
    velmora::db::prepareSchema(db);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    sqlite3_close(db);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("v1.sqlite"));
    const QString copy = dir.filePath(QStringLiteral("upgrade.sqlite"));
    constexpr int kRounds = 5;
    double previous = 0;
    int previousSize = 0;
    // Sizes may be given on the command line; 1,000, 10,000 and 50,000 otherwise.
    QList<int> sizes;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        bool ok = false;
        sizes.append(argument.toInt(&ok));
        if (!ok || sizes.last() < 1) {
            std::fprintf(stderr, "usage: upgrade_bench [PHOTOS…]\n");
            return 2;
        }
    }
    if (sizes.isEmpty())
        sizes = {1000, 10000, 50000};
    for (const int photos : sizes) {
        buildStore(original, photos);
        QList<double> times;
        for (int round = 0; round < kRounds; ++round) {
            QFile::remove(copy);
            QFile::copy(original, copy);
            times.append(upgradeMs(copy));
        }
        const double median = velmora::bench::medianOf(times);
        std::printf("upgrade v1 → current, %6d photos: median %8.1f ms  spread %6.1f ms", photos, median,
            *std::max_element(times.begin(), times.end()) - *std::min_element(times.begin(), times.end()));
        if (previous > 0)
            std::printf("  (%.1f× the time for %.0f× the photos)", median / previous, double(photos) / previousSize);
        std::printf("\n");
        previous = median;
        previousSize = photos;
    }
    return 0;
}
