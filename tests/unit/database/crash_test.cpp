/*
 * Kills a writing process again and again and checks that SQLite keeps every acknowledged memory
 * whole. The test binary starts itself as a child, filtered to CrashChild, with the database path
 * and first number passed through the environment. The child prints a "saved n" line after each
 * finished save; the parent collects these lines, sends SIGKILL after a random delay, then opens
 * the file and compares its rows with what bodyOf says they must hold. Each round goes on with the
 * same file, so damage to older memories shows too.
 */
#include "core/database/app_database.h"
#include "core/database/daos/meaning_dao.h"
#include "core/database/daos/passed_photos_dao.h"
#include "core/files/photo_source_key.h"
#include "support/test_async.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <gtest/gtest.h>
#include <signal.h>

using namespace velmora;
using velmora::testing::await;

namespace {

constexpr char kChildDbVariable[] = "VELMORA_CRASH_CHILD_DB";
constexpr char kChildStartVariable[] = "VELMORA_CRASH_CHILD_START";

// The words of memory n: long enough to span pages, easy to check whole.
QString bodyOf(int n)
{
    // The text depends on n alone, so the checking side can rebuild it without having seen the
    // write. The filler has 200 to 1699 characters; n = 1541 gives 200 + 41 = 241 of them.
    return QStringLiteral("記憶%1:").arg(n) + QString(200 + n % 1500, QChar(u'あ' + n % 40)) + QStringLiteral(":終");
}

// The child: writes memories, passes and reactions until it is killed.
// Runs only inside the process the crash test starts.
TEST(CrashChild, WritesUntilKilled)
{
    const QByteArray path = qgetenv(kChildDbVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "runs only as the crash test's child process";
    AppDatabase db(QString::fromUtf8(path));
    const int start = qEnvironmentVariableIntValue(kChildStartVariable);
    for (int n = start;; ++n) {
        // Several jobs queued at once, as a busy session would.
        auto save = db.meaningDao().saveNewMemory({.body = bodyOf(n),
            .height = 3,
            .localPath = QStringLiteral("/crash/%1.jpg").arg(n),
            .mood = QStringLiteral("calm"),
            .title = QStringLiteral("%1.jpg").arg(n),
            .width = 4});
        // Seven paths take turns, so later passes hit keys that were already passed.
        auto pass = db.passedPhotosDao().passPhoto(LocalPathSourceKey{QStringLiteral("/crash/pass-%1.jpg").arg(n % 7)});
        auto react = db.meaningDao().upsertReaction(n % 2 ? QStringLiteral("like") : QStringLiteral("tear"), 1);
        await(std::move(save));
        std::printf("saved %d\n", n);
        // Output to a pipe is buffered, and SIGKILL gives no chance to flush it. Without this call
        // the parent could miss saves that had finished. The line must come after the awaited
        // save, since the parent treats it as proof of storage.
        std::fflush(stdout);
        await(std::move(pass));
        try {
            await(std::move(react));
        } catch (const SqlError&) {
            // Photo 1 does not exist before the first memory.
        }
    }
}

struct Check {
    QString integrity;
    int photos = 0;
    QStringList faults;
    QSet<int> present;
};

Check inspect(const QString& path)
{
    // The first use of the file after a kill is where SQLite recovers from a journal left behind.
    // The handle is local, so it is closed again before the next child starts.
    AppDatabase db(path);
    return await(db.run([](SqlConnection& c) {
        Check check;
        // A sound database answers with the single row "ok"; otherwise the reported problems are
        // joined here and end up in the failure output.
        c.select(QStringLiteral("PRAGMA integrity_check"), {}, [&](const SqlRow& r) { check.integrity += r.text(0); });
        const QRegularExpression name(QStringLiteral("^/crash/(\\d+)\\.jpg$"));
        // Rows with an empty body are left out because photo 1 also receives reactions, which
        // carry a mood without words. Each photo must then have exactly one worded meaning.
        c.select(QStringLiteral(
                     "SELECT p.id, p.local_path, p.title, p.width, p.height, "
                     "(SELECT COUNT(*) FROM meanings m WHERE m.photo_id = p.id AND m.body != ''), "
                     "(SELECT body FROM meanings m WHERE m.photo_id = p.id AND m.body != '' ORDER BY m.id LIMIT 1) "
                     "FROM photos p"),
            {}, [&](const SqlRow& r) {
                ++check.photos;
                const auto match = name.match(r.text(1));
                if (!match.hasMatch()) {
                    check.faults << QStringLiteral("unexpected photo %1").arg(r.text(1));
                    return;
                }
                const int n = match.captured(1).toInt();
                check.present.insert(n);
                if (r.integer(5) != 1 || r.text(6) != bodyOf(n) || r.text(2) != QStringLiteral("%1.jpg").arg(n)
                    || r.integer(3) != 4 || r.integer(4) != 3)
                    check.faults << QStringLiteral("memory %1 is not whole").arg(n);
            });
        return check;
    }));
}

TEST(CrashTest, KilledWritersLeaveAWholeDatabase)
{
    const bool longRun = qEnvironmentVariableIntValue("VELMORA_LONG_TESTS") == 1;
    const int kills = longRun ? 60 : 5;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("velmora.sqlite"));
    QRandomGenerator random(QRandomGenerator::global()->generate());
    // Kept across rounds, so a later kill that loses an earlier memory is caught as well.
    QSet<int> acknowledged;
    int start = 0;
    int killed = 0;
    for (int round = 0; round < kills; ++round) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildDbVariable), path);
        env.insert(QString::fromLatin1(kChildStartVariable), QString::number(start));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(
            QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=CrashChild.WritesUntilKilled")});
        ASSERT_TRUE(child.waitForStarted(10000));
        // Kill at a random moment once the child is writing.
        QByteArray out;
        QElapsedTimer timer;
        timer.start();
        // Waiting for the first saved line makes sure the kill hits a child that is already
        // writing. The short read timeout lets the loop notice a child that ended early.
        while (!out.contains("saved") && timer.elapsed() < 20000 && child.state() == QProcess::Running) {
            child.waitForReadyRead(50);
            out += child.readAllStandardOutput();
        }
        ASSERT_TRUE(out.contains("saved")) << child.readAllStandardError().toStdString();
        // The delay is in microseconds, from 1 up to just under 0.4 seconds, so kills fall at
        // different points of the queued jobs.
        QThread::usleep(random.bounded(1, 400000));
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished(10000);
        // A child that ended by itself, even with a failed test, would report a normal exit; this
        // proves that the signal stopped it.
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);
        ++killed;
        // Lines printed between the last read and the kill are still in the pipe and count as
        // acknowledged.
        out += child.readAllStandardOutput();
        int highest = start;
        for (const QByteArray& line : out.split('\n')) {
            if (line.startsWith("saved ")) {
                const int n = line.mid(6).toInt();
                acknowledged.insert(n);
                highest = std::max(highest, n);
            }
        }
        // If the last line was "saved 41", the next child starts at 43. Writing 42 again could
        // give its photo a second worded meaning, which inspect reports as a fault.
        start = highest + 2; // the killed save (highest + 1) may or may not have landed

        const Check check = inspect(path);
        ASSERT_EQ(check.integrity, QStringLiteral("ok")) << "after kill " << killed;
        EXPECT_TRUE(check.faults.isEmpty()) << check.faults.join(QLatin1Char('\n')).toStdString();
        // The check goes one way: a memory stored but not yet acknowledged may be present, and
        // then it only has to be whole.
        for (int n : std::as_const(acknowledged))
            ASSERT_TRUE(check.present.contains(n)) << "acknowledged memory " << n << " lost after kill " << killed;
    }
    EXPECT_EQ(killed, kills);
    RecordProperty("kills", killed);
    RecordProperty("memories", int(acknowledged.size()));
    std::printf(
        "[ crash    ] %d kills, %lld acknowledged memories all whole\n", killed, qlonglong(acknowledged.size()));
}

} // namespace
