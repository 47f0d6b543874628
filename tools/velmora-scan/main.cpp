// velmora-scan DIR [--recursive]: the folder scan's events as JSON lines,
// with nothing excluded. Runs the same code as the writing session.
#include "features/quillo/data/folder_scan.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

using namespace velmora;

namespace {
void printLine(const QJsonObject& object)
{
    std::fputs(QJsonDocument(object).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool recursive = args.removeAll(QStringLiteral("--recursive")) > 0;
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: velmora-scan DIR [--recursive]\n");
        return 2;
    }
    FolderScan scan(args.first(), recursive, {}, {});
    QObject::connect(&scan, &FolderScan::counting,
                     [](int count) { printLine({{"event", "counting"}, {"count", count}}); });
    QObject::connect(&scan, &FolderScan::resolving, [] { printLine({{"event", "resolving"}}); });
    QObject::connect(&scan, &FolderScan::photoFound, [](const UnprocessedPhoto& p) {
        printLine({{"event", "photo"},
                   {"path", p.photo.localPath.value_or(QString())},
                   {"takenAt", p.takenAt.toString(Qt::ISODate)},
                   {"width", p.photo.width},
                   {"height", p.photo.height}});
    });
    QObject::connect(&scan, &FolderScan::completed, [](int skipped) {
        printLine({{"event", "completed"}, {"skipped", skipped}});
        QCoreApplication::quit();
    });
    QObject::connect(&scan, &FolderScan::failed, [](const QString& message) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        QCoreApplication::exit(1);
    });
    scan.start();
    return app.exec();
}
