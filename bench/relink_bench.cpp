// Relinking 2,000 lost photos against a folder of 20,000 photo files next to
// the folder scan of the same folder alone, as whole processes:
//   velmora-relink-plan --database DB FOLDER   vs   velmora-scan FOLDER --recursive --quiet
// The folder holds hard links to the shared fixture photos in 100 sub-folders;
// the store's 2,000 photos point at the same relative places under a folder
// that is gone, so every one is found again. Goal: at most 1.2 times the scan.
//   relink_bench [ROUNDS]
#include "core/database/app_database.h"
#include "core/photo/image_extensions.h"
#include "core/photo/photo_metadata_readers.h"
#include "event_wait.h"
#include "process_bench.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <unistd.h>

using namespace velmora;
using namespace velmora::bench;

namespace {

constexpr int kFiles = 20000;
constexpr int kLost = 2000;

QCoro::Task<> seed(AppDatabase& db, QList<QStringList> rows, bool* done)
{
    auto job = db.transaction([rows](SqlConnection& c) {
        for (const QStringList& r : rows) {
            c.execute(QStringLiteral("INSERT INTO photos (client_photo_id, local_path, taken_at, width, height) "
                                     "VALUES (lower(hex(randomblob(16))), ?, ?, ?, ?)"),
                {r[0], r[1].toLongLong(), r[2].toLongLong(), r[3].toLongLong()});
        }
    });
    co_await job; // named: GCC 12 mishandles a capturing lambda inside co_await
    *done = true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    const QString photos = QStringLiteral(VELMORA_SHARED_PHOTOS_DIR);
    QStringList originals;
    for (QDirIterator it(photos, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        if (hasPhotoExtension(path))
            originals.append(path);
    }
    originals.sort();
    if (originals.isEmpty()) {
        std::fprintf(stderr, "no photo fixtures at %s: nothing to measure\n", qPrintable(photos));
        return 1;
    }
    const QString relinkTool = siblingTool("velmora-relink-plan");
    const QString scanTool = siblingTool("velmora-scan");

    QTemporaryDir work;
    const QString folder = work.filePath(QStringLiteral("moved"));
    QList<QStringList> rows;
    for (int i = 0; i < kFiles; ++i) {
        const QString& source = originals.at(i % originals.size());
        const QString relative = QStringLiteral("d%1/%2_%3")
                                     .arg(i % 100, 2, 10, QLatin1Char('0'))
                                     .arg(i)
                                     .arg(QFileInfo(source).fileName());
        const QString target = folder + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0
            && !QFile::copy(source, target)) {
            std::fprintf(stderr, "cannot make %s\n", qPrintable(target));
            return 1;
        }
        if (i % (kFiles / kLost) == 0 && rows.size() < kLost) {
            const PhotoFileFacts facts = readPhotoFileFactsSync(target);
            rows.append(
                {work.filePath(QStringLiteral("gone/")) + relative, QString::number(facts.modified.toSecsSinceEpoch()),
                    QString::number(facts.pixelSize.width()), QString::number(facts.pixelSize.height())});
        }
    }
    // One photo still in place, so this is a moved folder rather than a drive gone offline.
    const PhotoFileFacts present = readPhotoFileFactsSync(originals.first());
    rows.append({originals.first(), QString::number(present.modified.toSecsSinceEpoch()),
        QString::number(present.pixelSize.width()), QString::number(present.pixelSize.height())});
    const QString database = work.filePath(QStringLiteral("velmora.sqlite"));
    {
        AppDatabase db(database);
        bool done = false;
        auto seeding = seed(db, rows, &done);
        velmora::bench::runUntil([&] { return done; });
    }
    QProcess check;
    check.start(relinkTool, {QStringLiteral("--database"), database, folder});
    check.waitForFinished(600000);
    const QByteArray plan = check.readAllStandardOutput();
    std::printf("%d files in 100 folders, %d lost photos; the plan finds %d (%s)\n", kFiles, kLost,
        int(plan.count("\"newPath\"")), plan.left(plan.indexOf('\n')).constData());
    const double ratio = compareProcesses({QStringLiteral("velmora-relink-plan (sweep, scan, facts, plan)"), relinkTool,
                                              {QStringLiteral("--database"), database, folder}},
        {QStringLiteral("velmora-scan --recursive (listing, facts)"), scanTool,
            {folder, QStringLiteral("--recursive"), QStringLiteral("--quiet")}},
        rounds);
    std::printf("goal <= 1.20: %s\n", ratio <= 1.2 ? "met" : "not met");
    return 0;
}
