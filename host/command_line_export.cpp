/*
 * Serves a backup from the terminal: a cheap scan of the raw arguments decides whether this path
 * is taken, then runCommandLineExport parses them properly, starts the export coroutine and blocks
 * in a local event loop until it ends. A failure travels as text through a QString in the caller's
 * frame, and an empty text means success. Exit codes are 0 for done, 1 for a failed export and 2
 * for bad usage.
 */
#include "command_line_export.h"

#include "core/database/app_database.h"
#include "core/io/diary_export.h"
#include "core/utils/local_time_zone.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <cstdio>
#include <cstring>
#include <exception>

namespace velmora {

namespace {

// Both pointers refer to locals of runCommandLineExport, which must not return before this
// coroutine has finished with them.
QCoro::Task<> runExport(QString database, QString target, QString* failure, QEventLoop* loop)
{
    try {
        co_await exportDiaryFile(std::move(database), std::move(target));
    } catch (const std::exception& error) {
        *failure = QString::fromUtf8(error.what());
    }
    // Reached after success and after a caught error alike; without it the caller's exec() would
    // not return.
    loop->quit();
}

} // namespace

bool wantsCommandLineExport(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        // The length 9 covers "--export=" with its equals sign, so "--export=a.zip" matches and
        // "--exported" does not.
        if (std::strcmp(argv[i], "--export") == 0 || std::strncmp(argv[i], "--export=", 9) == 0)
            return true;
    }
    return false;
}

int runCommandLineExport(const QStringList& arguments)
{
    // Every time in the file is converted to local time.
    pinLocalTimeZone();
    QCommandLineParser parser;
    const QCommandLineOption exportOption(
        QStringLiteral("export"), QStringLiteral("Write the backup file to FILE."), QStringLiteral("FILE"));
    const QCommandLineOption databaseOption(QStringLiteral("database"),
        QStringLiteral("Export this diary file instead of the user's."), QStringLiteral("DB"));
    parser.addOption(exportOption);
    parser.addOption(databaseOption);
    // parse() leaves errors to this function instead of ending the process. An empty FILE, as in
    // "--export=", is bad usage too.
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty() || parser.value(exportOption).isEmpty()) {
        const QString why = parser.errorText().isEmpty()
            ? QStringLiteral("usage: velmora --export FILE [--database DB]")
            : parser.errorText();
        std::fprintf(stderr, "velmora: %s\n", qUtf8Printable(why));
        return 2;
    }
    const QString database
        = parser.isSet(databaseOption) ? parser.value(databaseOption) : AppDatabase::defaultFilePath();
    const QString target = parser.value(exportOption);
    QString failure;
    QEventLoop loop;
    // The task may finish before the loop runs; the loop then only sees its quit.
    auto task = runExport(database, target, &failure, &loop);
    // A quit() given before exec() is not remembered, so a task that is already finished must skip
    // the loop or the program would hang.
    if (!task.isReady())
        loop.exec();
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "velmora: export failed: %s\n", qUtf8Printable(failure));
        return 1;
    }
    return 0;
}

} // namespace velmora
