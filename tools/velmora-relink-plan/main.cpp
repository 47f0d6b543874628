// velmora-relink-plan [--database DB] FOLDER: what the relink dialog would
// offer for FOLDER, as JSON lines, without writing anything. First the
// outcome, then one line per match in plan order, then one per photo left
// unmatched; the last member, kind, says whether a line is a photo ("photo",
// photoId is its photos id) or a photo passed for later ("passed", photoId is
// its passed_photos id). The store is opened read-only and never created or
// upgraded.
#include "core/database/app_database.h"
#include "core/database/daos/photo_dao.h"
#include "core/io/diary_export.h"
#include "core/relink/relink_outcome.h"
#include "core/utils/local_time_zone.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QPair>
#include <cstdio>

using namespace velmora;

namespace {

// Members in the order given (QJsonObject would sort them), values as JSON.
void printLine(const QList<QPair<const char*, QJsonValue>>& members)
{
    QByteArray line = "{";
    for (const auto& [key, value] : members) {
        if (line.size() > 1)
            line += ',';
        // A one-element array writes any value with JSON's escapes; its brackets go.
        const QByteArray json = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        line += '"' + QByteArray(key) + "\":" + json.mid(1, json.size() - 2);
    }
    line += "}\n";
    std::fputs(line.constData(), stdout);
}

QString outcomeName(RelinkOutcome::Kind kind)
{
    switch (kind) {
    case RelinkOutcome::Kind::NothingLost:
        return QStringLiteral("nothingLost");
    case RelinkOutcome::Kind::DriveOffline:
        return QStringLiteral("driveOffline");
    case RelinkOutcome::Kind::FolderHasNoImages:
        return QStringLiteral("folderHasNoImages");
    case RelinkOutcome::Kind::PlanReady:
        break;
    }
    return QStringLiteral("planReady");
}

QJsonValue kindName(RelinkKind kind)
{
    return QJsonValue(kind == RelinkKind::passed ? QStringLiteral("passed") : QStringLiteral("photo"));
}

QCoro::Task<> readPhotos(AppDatabase& store, QList<LostPhoto>* photos, QString* failure, QEventLoop* loop)
{
    try {
        *photos = co_await store.photoDao().fetchPhotosWithLocalPath();
        *photos += co_await store.photoDao().fetchPassedPhotosWithLocalPath();
    } catch (const std::exception& e) {
        *failure = QString::fromUtf8(e.what());
    }
    loop->quit();
}

} // namespace

int main(int argc, char* argv[])
{
    // As the app does: local times without re-reading the zone file each time.
    pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    QCommandLineParser parser;
    const QCommandLineOption databaseOption(
        QStringLiteral("database"), QStringLiteral("The diary to read."), QStringLiteral("DB"));
    parser.addOption(databaseOption);
    parser.addPositionalArgument(QStringLiteral("FOLDER"), QStringLiteral("Where the photos may be now."));
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        std::fputs("usage: velmora-relink-plan [--database DB] FOLDER\n", stderr);
        return 2;
    }
    const QString folder = QFileInfo(parser.positionalArguments().first()).absoluteFilePath();
    const QString database
        = parser.isSet(databaseOption) ? parser.value(databaseOption) : AppDatabase::defaultFilePath();
    if (!QFileInfo(database).isFile()) {
        std::fprintf(stderr, "velmora-relink-plan: no diary at %s\n", qUtf8Printable(database));
        return 1;
    }

    QList<LostPhoto> photos;
    QString failure;
    {
        AppDatabase store(database, prepareReadOnlyDiary);
        QEventLoop loop;
        auto reading = readPhotos(store, &photos, &failure, &loop);
        loop.exec();
    }
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "velmora-relink-plan: %s\n", qUtf8Printable(failure));
        return 1;
    }

    const std::atomic<bool> never{false};
    const std::optional<RelinkOutcome> outcome = prepareRelinkFromPhotos(
        photos, folder, [](const QStringList& paths) { return readPhotoFactsSync(paths); }, never);
    if (!outcome)
        return 1;
    printLine({{"outcome", QJsonValue(outcomeName(outcome->kind))}, {"complete", QJsonValue(outcome->report.complete)},
        {"unreadable", QJsonValue(outcome->report.unreadable)}});
    for (const RelinkMatch& match : outcome->plan.matches) {
        printLine({{"photoId", QJsonValue(match.photoId)}, {"oldPath", QJsonValue(match.oldPath)},
            {"newPath", QJsonValue(match.newPath)},
            {"confidence",
                QJsonValue(match.confidence == RelinkConfidence::certain ? QStringLiteral("certain")
                                                                         : QStringLiteral("probable"))},
            {"kind", kindName(match.kind)}});
    }
    for (const LostPhoto& photo : outcome->plan.unmatched) {
        printLine(
            {{"photoId", QJsonValue(photo.photoId)}, {"unmatched", QJsonValue(true)}, {"kind", kindName(photo.kind)}});
    }
    return 0;
}
