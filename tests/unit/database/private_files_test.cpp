#include "core/database/app_database.h"
#include "core/database/sql_connection.h"
#include "core/io/atomic_write.h"
#include "core/io/diary_export.h"
#include "core/io/private_files.h"
#include "support/file_modes.h"
#include "support/temp_files.h"
#include "support/test_async.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

void setMode(const QString& path, int mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0) << qPrintable(path);
}

QString madeFolder(const QString& path, int mode = 0755)
{
    EXPECT_TRUE(QDir().mkpath(path));
    setMode(path, mode);
    return path;
}

QString madeFile(const QString& path, int mode = 0644)
{
    writeFile(path, QByteArray("x"));
    setMode(path, mode);
    return path;
}

} // namespace

// A new store, its folders and every side file SQLite makes beside it are the
// user's alone, whatever the umask: the journal while a transaction writes,
// and the WAL and shared-memory files.
TEST(PrivateFiles, NewStoreAndItsSideFilesAreTheUsersAlone)
{
    PermissiveUmask umask;
    QTemporaryDir home;
    const QString base = madeFolder(home.filePath(QStringLiteral("data")));
    const QString path = base + QStringLiteral("/velmora/velmora.sqlite");
    AppDatabase db(path);
    await(db.open());
    EXPECT_EQ(modeOf(path), 0600);
    EXPECT_EQ(modeOf(base + QStringLiteral("/velmora")), 0700);
    EXPECT_EQ(modeOf(base), 0755) << "a folder that was there is not ours to change";

    const int journal = await(db.transaction([path](SqlConnection& c) {
        c.execute(QStringLiteral("INSERT INTO user_settings (key, value) VALUES ('a', '1')"));
        return modeOf(path + QStringLiteral("-journal"));
    }));
    EXPECT_EQ(journal, 0600);

    const QList<int> wal = await(db.run([path](SqlConnection& c) {
        c.exec("PRAGMA journal_mode = WAL");
        c.execute(QStringLiteral("INSERT INTO user_settings (key, value) VALUES ('b', '2')"));
        return QList<int>{modeOf(path + QStringLiteral("-wal")), modeOf(path + QStringLiteral("-shm"))};
    }));
    EXPECT_EQ(wal, (QList<int>{0600, 0600}));
}

// The backup is the whole diary: 0600 when new and when it replaces a file
// others could read, from the settings and from `velmora --export` alike.
TEST(PrivateFiles, BackupIsTheUsersAloneAlsoWhenItReplacesAFile)
{
    PermissiveUmask umask;
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("new.json"));
    writeStringAtomically(fresh, QStringLiteral("[]"));
    EXPECT_EQ(modeOf(fresh), 0600);

    const QString replaced = madeFile(dir.filePath(QStringLiteral("backup.json")), 0644);
    writeStringAtomically(replaced, QStringLiteral("[]"));
    EXPECT_EQ(modeOf(replaced), 0600);

    const QString store = dir.filePath(QStringLiteral("velmora.sqlite"));
    {
        AppDatabase db(store);
        await(db.open());
    }
    const QString terminal = madeFile(dir.filePath(QStringLiteral("terminal.json")), 0644);
    await(exportDiaryFile(store, terminal));
    EXPECT_EQ(modeOf(terminal), 0600);
}

// At start the app's own folders and the files in them that are ours by name
// lose what others could do with them; the base folders, other names, links
// and what another user owns are left as they are, and a FIFO is never opened.
TEST(PrivateFiles, StartTightensOnlyWhatIsOurs)
{
    PermissiveUmask umask;
    QTemporaryDir home;
    const QString dataBase = madeFolder(home.filePath(QStringLiteral("data")));
    const AppPrivatePlaces places{madeFolder(dataBase + QStringLiteral("/velmora")),
        madeFolder(home.filePath(QStringLiteral("config/velmora"))), home.filePath(QStringLiteral("cache/velmora"))};
    const QString store = madeFile(places.dataFolder + QStringLiteral("/velmora.sqlite"));
    const QString wal = madeFile(store + QStringLiteral("-wal"));
    const QString scratch = madeFolder(places.dataFolder + QStringLiteral("/export_scratch"));
    const QString notes = madeFile(places.dataFolder + QStringLiteral("/notes.txt"));
    const QString ini = madeFile(places.configFolder + QStringLiteral("/velmora.ini"));
    // A link in a side file's place: its target is someone else's file.
    const QString elsewhere = madeFile(home.filePath(QStringLiteral("elsewhere")));
    ASSERT_EQ(::symlink(QFile::encodeName(elsewhere).constData(),
                  QFile::encodeName(store + QStringLiteral("-shm")).constData()),
        0);
    // Opening a FIFO for reading would wait for a writer for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(store + QStringLiteral("-journal")).constData(), 0644), 0);
    // Root can give a file away; anyone else checks the rest.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(wal).constData(), 65534, 65534), 0);
    }

    tightenAppPlaces(places);

    EXPECT_EQ(modeOf(places.dataFolder), 0700);
    EXPECT_EQ(modeOf(places.configFolder), 0700);
    EXPECT_EQ(modeOf(places.cacheFolder), 0700) << "a missing folder is made private";
    EXPECT_EQ(modeOf(store), 0600);
    EXPECT_EQ(modeOf(scratch), 0700);
    EXPECT_EQ(modeOf(ini), 0600);
    EXPECT_EQ(modeOf(dataBase), 0755);
    EXPECT_EQ(modeOf(home.filePath(QStringLiteral("config"))), 0755);
    EXPECT_EQ(modeOf(notes), 0644);
    EXPECT_EQ(modeOf(elsewhere), 0644);
    EXPECT_EQ(modeOf(store + QStringLiteral("-journal")), 0644);
    EXPECT_EQ(modeOf(wal), root ? 0644 : 0600) << "another user's file is theirs";
}
