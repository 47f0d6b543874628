/*
 * Checks how the diary leaves the program as JSON, from the text format to the file on disk.
 * exportJsonText is pinned against a literal, the atomic writer is made to fail in several ways,
 * and exportDiaryFile is run on real stores and must leave their bytes alone. The last test ties
 * these together: it exports a store full of awkward texts and times, reads the same store back as
 * records, and demands that exportJsonText gives identical bytes. Because of that link, a change
 * of format has to be made in both writers.
 */
#include "core/database/app_database.h"
#include "core/database/daos/memory_dao.h"
#include "core/database/sql_connection.h"
#include "core/io/atomic_write.h"
#include "core/io/diary_export.h"
#include "core/io/export_json.h"
#include "core/models/memory_item.h"
#include "core/utils/app_error.h"
#include "support/temp_files.h"
#include "support/test_async.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// Builds a local time in March 2024. The export writes local times without an offset, so the
// expected text is the same whatever zone the machine is in.
QDateTime at(int day, int hour, int minute, int second)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, minute, second), Qt::LocalTime);
}

// Fills the fields the export writes and derives two of them: id 2 gives the client id "m2", and
// the update time is 60 seconds after creation, so swapped timestamps would be noticed.
Meaning meaning(qint64 id, const QString& body, const QString& mood, const QDateTime& created)
{
    Meaning m{};
    m.id = id;
    m.clientMemoryId = QStringLiteral("m%1").arg(id);
    m.body = body;
    m.mood = mood;
    m.createdAt = created;
    m.updatedAt = created.addSecs(60);
    return m;
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty one look
// alike. The tests compare with non-empty contents or check existence separately.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Includes hidden files, so a temporary file whose name starts with a dot is still found. Folders
// are left out, which is why the ones the tests create do not show up in the expected lists.
QStringList entryNames(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// The file's exact text: member order, two-space indent, local times with
// milliseconds, the file name only, nulls, empty meanings, escapes.
TEST(ExportJson, WritesTheFixedFormat)
{
    EXPECT_EQ(exportJsonText({}), QStringLiteral("[]"));

    PhotoWithAllMeanings folderPhoto{};
    folderPhoto.photo.clientPhotoId = QStringLiteral("p1");
    // Only IMG_1.HEIC may reach the export: the folders above it would reveal the user name and
    // mean nothing on another machine.
    folderPhoto.photo.localPath = QStringLiteral("/Users/a/Pictures/IMG_1.HEIC");
    folderPhoto.photo.takenAt = at(1, 9, 5, 7);
    folderPhoto.photo.width = 4032;
    folderPhoto.photo.height = 3024;
    folderPhoto.photo.createdAt = at(2, 10, 0, 0);
    // Given newest first; written oldest first.
    folderPhoto.meanings = {meaning(2, QStringLiteral("\"海\"\\\n\t\x01"), QString(), at(3, 8, 0, 0)),
        meaning(1, QString(), QStringLiteral("happy"), at(2, 11, 0, 0))};
    PhotoWithAllMeanings libraryPhoto{};
    libraryPhoto.photo.clientPhotoId = QStringLiteral("p2");
    libraryPhoto.photo.assetId = QStringLiteral("asset/7");
    libraryPhoto.photo.title = QString(QChar(0xD800)) + QStringLiteral("😀");
    libraryPhoto.photo.createdAt = at(4, 0, 0, 0);

    const QString expected = QStringLiteral(R"([
  {
    "clientPhotoId": "p1",
    "assetId": null,
    "localPath": "IMG_1.HEIC",
    "title": null,
    "takenAt": "2024-03-01T09:05:07.000",
    "width": 4032,
    "height": 3024,
    "createdAt": "2024-03-02T10:00:00.000",
    "meanings": [
      {
        "clientMemoryId": "m1",
        "body": "",
        "mood": "happy",
        "createdAt": "2024-03-02T11:00:00.000",
        "updatedAt": "2024-03-02T11:01:00.000"
      },
      {
        "clientMemoryId": "m2",
        "body": "\"海\"\\\n\t\u0001",
        "mood": "",
        "createdAt": "2024-03-03T08:00:00.000",
        "updatedAt": "2024-03-03T08:01:00.000"
      }
    ]
  },
  {
    "clientPhotoId": "p2",
    "assetId": "asset/7",
    "localPath": null,
    "title": "\ud800😀",
    "takenAt": null,
    "width": null,
    "height": null,
    "createdAt": "2024-03-04T00:00:00.000",
    "meanings": []
  }
])");
    const QString text = exportJsonText({folderPhoto, libraryPhoto});
    EXPECT_EQ(text, expected);
    QJsonParseError error{};
    // A second opinion from Qt's parser: the literal above could itself be malformed JSON and
    // still match the output.
    const QJsonDocument parsed = QJsonDocument::fromJson(text.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(parsed.array().size(), 2);

    EXPECT_EQ(withUtf8Bom(QStringLiteral("[]")).toUtf8(), QByteArray("\xEF\xBB\xBF[]"));
    // Adding the mark to text that already has one changes nothing, so callers need not know
    // whether it has been added.
    EXPECT_EQ(withUtf8Bom(withUtf8Bom(QStringLiteral("[]"))), withUtf8Bom(QStringLiteral("[]")));
}

// The target holds its old bytes or all the new ones, and nothing is left
// beside it, whether the write succeeds or fails.
TEST(AtomicWrite, ReplacesWholeOrLeavesTheTargetAsItWas)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("backup.json"));
    writeFile(target, QByteArray("old"));
    writeStringAtomically(target, QStringLiteral("新しい日記"));
    EXPECT_EQ(fileBytes(target), QStringLiteral("新しい日記").toUtf8());
    EXPECT_EQ(entryNames(dir.path()), QStringList{QStringLiteral("backup.json")});

    // The target is a folder: the rename fails, the new file goes.
    const QString folder = dir.filePath(QStringLiteral("folder.json"));
    // The inner folder keeps the target from being empty, so it cannot be swapped for a file by
    // removing an empty folder first.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/inside")));
    EXPECT_THROW(writeStringAtomically(folder, QStringLiteral("x")), AppError);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(entryNames(dir.path()), QStringList{QStringLiteral("backup.json")});

    // No folder to write in.
    EXPECT_THROW(writeStringAtomically(dir.filePath(QStringLiteral("gone/x.json")), QStringLiteral("x")), AppError);

    // Written in pieces and dropped before the end: nothing changes.
    {
        // The writer goes out of scope without being told that the content is complete. Its
        // destructor must then discard the partial file instead of moving it over the target.
        AtomicFileWriter file(target);
        file.write(QByteArray("half of it"));
    }
    EXPECT_EQ(fileBytes(target), QStringLiteral("新しい日記").toUtf8());
    EXPECT_EQ(entryNames(dir.path()), QStringList{QStringLiteral("backup.json")});

    // The disk fills up half-way (a file size limit fails the write the same way).
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    // By default this signal ends the process when a write passes the size limit. Ignored, the
    // write returns an error instead, which the writer can turn into AppError.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays as it was, since an ordinary process
    // could not raise it again afterwards.
    const rlimit small{4096, limit.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // 100000 ASCII characters are 100000 bytes, far above the 4096 allowed, so the write fails
    // after part of the data may already be on disk.
    EXPECT_THROW(writeStringAtomically(target, QString(100000, QLatin1Char('x'))), AppError);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The limit and the handler belong to the whole process. Both are put back before the test
    // goes on, or later tests that write larger files would fail.
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(fileBytes(target), QStringLiteral("新しい日記").toUtf8());
    EXPECT_EQ(entryNames(dir.path()), QStringList{QStringLiteral("backup.json")});

    // A folder that cannot be written (not for root, which writes anywhere).
    if (::geteuid() != 0) {
        // Mode 0555 forbids creating or renaming entries in the folder, although the file in it
        // stays writable. The old content is therefore written before the folder is locked, and
        // the mode is restored at the end so that the temporary folder can be deleted.
        const QString locked = dir.filePath(QStringLiteral("locked"));
        ASSERT_TRUE(QDir().mkpath(locked));
        writeFile(locked + QStringLiteral("/backup.json"), QByteArray("old"));
        ::chmod(QFile::encodeName(locked).constData(), 0555);
        EXPECT_THROW(writeStringAtomically(locked + QStringLiteral("/backup.json"), QStringLiteral("x")), AppError);
        EXPECT_EQ(fileBytes(locked + QStringLiteral("/backup.json")), QByteArray("old"));
        ::chmod(QFile::encodeName(locked).constData(), 0755);
    }
}

// The backup of a store file is written without creating, upgrading or
// writing the store; a store it cannot take as it is is refused.
TEST(DiaryExport, ReadsTheStoreOnlyAndRefusesWhatItCannotTakeAsItIs)
{
    QTemporaryDir dir;
    const QString store = dir.filePath(QStringLiteral("velmora.sqlite"));
    {
        // The inner scope closes the store before its bytes are read, so the comparison further
        // down starts from a file that nobody is writing.
        AppDatabase db(store);
        await(db.run([](SqlConnection& c) {
            c.execute(QStringLiteral("INSERT INTO photos (client_photo_id, local_path) VALUES ('p1', '/a/b/c.jpg')"));
            c.execute(QStringLiteral(
                "INSERT INTO meanings (photo_id, client_memory_id, body) VALUES (last_insert_rowid(), 'm1', '海')"));
        }));
    }
    const QByteArray before = fileBytes(store);
    const QString target = dir.filePath(QStringLiteral("backup.json"));
    await(exportDiaryFile(store, target));
    const QByteArray written = fileBytes(target);
    ASSERT_TRUE(written.startsWith("\xEF\xBB\xBF"));
    // The byte order mark takes three bytes and is skipped here, because it is not part of the
    // JSON.
    const QJsonArray photos = QJsonDocument::fromJson(written.mid(3)).array();
    ASSERT_EQ(photos.size(), 1);
    EXPECT_EQ(photos[0].toObject()[QStringLiteral("localPath")].toString(), QStringLiteral("c.jpg"));
    EXPECT_EQ(photos[0].toObject()[QStringLiteral("meanings")].toArray()[0].toObject()[QStringLiteral("body")],
        QStringLiteral("海"));
    EXPECT_EQ(fileBytes(store), before);

    const QString missing = dir.filePath(QStringLiteral("none.sqlite"));
    EXPECT_THROW(await(exportDiaryFile(missing, target)), AppError);
    // Opening a SQLite database in the usual way creates a missing file, so this shows that the
    // export does not open its source that way.
    EXPECT_FALSE(QFile::exists(missing));

    // One version above and one below the current 18. A newer store may hold things this code does
    // not know, and an older one would need an upgrade, which an export must not perform.
    for (const int version : {19, 17}) {
        SCOPED_TRACE(version);
        const QString other = dir.filePath(QStringLiteral("v%1.sqlite").arg(version));
        QFile::copy(store, other);
        {
            // The copy still has version 18 when it is opened, so opening changes no schema. The
            // new number is written last and the scope closes the file before its bytes are
            // recorded.
            AppDatabase db(other);
            await(db.run(
                [version](SqlConnection& c) { c.execute(QStringLiteral("PRAGMA user_version = %1").arg(version)); }));
        }
        const QByteArray stored = fileBytes(other);
        EXPECT_THROW(await(exportDiaryFile(other, dir.filePath(QStringLiteral("other.json")))), AppError);
        EXPECT_EQ(fileBytes(other), stored);
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("other.json"))));
    }
}

namespace {

// Sets TZ for one scope; Qt reads it again at every conversion.
class ZoneScope {
public:
    // The old state is read in the initialisers, before the body overwrites the variable.
    explicit ZoneScope(const QByteArray& zone)
        : m_old(qgetenv("TZ"))
        , m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
    }
    ~ZoneScope()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
    }

private:
    QByteArray m_old;
    // qgetenv gives an empty result both for an unset variable and for an empty one. This flag
    // tells them apart, so that the destructor can remove TZ instead of leaving it empty.
    bool m_had;
};

} // namespace

// The store's backup is written from the rows' own bytes; it must say exactly
// what the records read from the store say: text that is not UTF-8, text
// that needs escapes, times before 1970, across daylight saving changes
// (whole and half hours), across a change at an odd second, and past the
// years a date can be written in.
TEST(DiaryExport, WritesWhatTheStoredRecordsSay)
{
    QTemporaryDir dir;
    const QString store = dir.filePath(QStringLiteral("velmora.sqlite"));
    // These are SQL expressions, not values to bind. A QString parameter could not carry broken
    // UTF-8, so the bytes are made inside SQLite with CAST. X'610062', for example, puts a zero
    // byte between two letters, where code relying on C strings would stop.
    const QStringList texts = {QStringLiteral("'海辺で😀'"), QStringLiteral("'\"q\" \\ back'"),
        QStringLiteral("char(1, 9, 10, 13, 31, 127)"), QStringLiteral("CAST(X'610062' AS TEXT)"),
        QStringLiteral("CAST(X'EFBBBF41EFBFBE' AS TEXT)"), QStringLiteral("CAST(X'C3' AS TEXT)"),
        QStringLiteral("CAST(X'C0AF41' AS TEXT)"), QStringLiteral("CAST(X'EDA080' AS TEXT)"),
        QStringLiteral("CAST(X'F4908080' AS TEXT)"), QStringLiteral("CAST(X'F09F98' AS TEXT)"), QStringLiteral("''")};
    // The values moved by three days stay clear of the ends of the range in any zone. 253402300799
    // sits on the end itself, the last second of year 9999 in UTC, so a zone ahead of UTC already
    // shows the next year.
    QList<qint64> times = {0, -1, -1000000000, -2208988800, -62135596800 + 86400LL * 3, 253402300799 - 86400LL * 3,
        253402300799, 300000000000, -70000000000, 1700000000};
    // A step of 421 seconds does not divide an hour, so the samples fall on changing minutes and
    // seconds on both sides of the change.
    for (qint64 t = 1711846800 - 7200; t < 1711846800 + 7200; t += 421) // March 2024 changes
        times.append(t);
    for (qint64 t = 1712415600 - 7200; t < 1712415600 + 7200; t += 397) // Lord Howe, half an hour
        times.append(t);
    for (qint64 t = 63593070 - 900; t < 63593070 + 900; t += 53) // Monrovia at 00:44:30 UTC
        times.append(t);
    {
        AppDatabase db(store);
        await(db.run([&](SqlConnection& c) {
            using Param = SqlParams::value_type; // empty: NULL
            // The remainders mix the cases. Row 4 gets an asset, no path, no taken_at, width -4
            // and one meaning; row 5 gets neither asset nor path, a taken_at, no width and two
            // meanings. created_at walks the list backwards, so a row rarely has the same time
            // twice.
            for (qsizetype i = 0; i < times.size(); ++i) {
                // The text is placed in the statement twice, as client id and as title, so both
                // fields meet the same awkward bytes.
                const QString text = texts.at(i % texts.size());
                c.execute(QStringLiteral("INSERT INTO photos (client_photo_id, local_path, asset_id, title, taken_at, "
                                         "width, created_at) VALUES (%1, ?, ?, %1, ?, ?, ?)")
                              .arg(text),
                    {i % 3 == 0 ? Param(QStringLiteral("C:\\写真\\%1.jpg").arg(i)) : Param(),
                        i % 3 == 1 ? Param(QStringLiteral("asset/%1").arg(i)) : Param(),
                        i % 4 == 0 ? Param() : Param(times.at(i)), i % 5 == 0 ? Param() : Param(qint64(-i)),
                        times.at(times.size() - 1 - i)});
                // Must be read before the meanings are inserted, since each of those inserts
                // changes the last row id.
                const qint64 photo = c.lastInsertRowId();
                // The second meaning is created one second before the first. Insertion order and
                // time order therefore differ, and both writers have to sort in the same way.
                for (qsizetype m = 0; m < i % 3; ++m) {
                    c.execute(QStringLiteral("INSERT INTO meanings (photo_id, client_memory_id, body, mood, "
                                             "created_at, updated_at) VALUES (?, %1, %2, 'calm', ?, ?)")
                                  .arg(texts.at(m), texts.at((i + m) % texts.size())),
                        {photo, times.at(i) - m, times.at((i + m) % times.size())});
                }
            }
        }));
    }
    for (const QByteArray& zone : {QByteArray("Europe/Amsterdam"), QByteArray("Australia/Lord_Howe"),
             QByteArray("America/Sao_Paulo"), QByteArray("Africa/Monrovia"), QByteArray("UTC")}) {
        SCOPED_TRACE(zone.toStdString());
        // GTEST_SKIP returns from the test, so a missing zone file also ends the run for the zones
        // after it.
        if (!QFile::exists(QStringLiteral("/usr/share/zoneinfo/") + QString::fromLatin1(zone)))
            GTEST_SKIP() << "no zone data for " << zone.toStdString();
        // Has to be in force for the export and for the reading of the records, because both turn
        // stored seconds into local times.
        const ZoneScope scope(zone);
        const QString target = dir.filePath(QStringLiteral("backup.json"));
        await(exportDiaryFile(store, target));
        QList<PhotoWithAllMeanings> records;
        {
            // The second argument replaces the usual preparation of the store with the read-only
            // one, so reading the records for comparison does not alter the file that the next
            // zone exports.
            AppDatabase db(store, prepareReadOnlyDiary);
            records = await(db.run([](SqlConnection& c) {
                QList<PhotoWithAllMeanings> all;
                MemoryDao::forEachOfAllMemories(c, [&all](const PhotoWithAllMeanings& item) { all.append(item); });
                return all;
            }));
        }
        // If rows were lost, the comparison below would print two huge texts. The count stops the
        // test with a short message first.
        ASSERT_EQ(records.size(), times.size());
        const QByteArray written = fileBytes(target);
        // Compares every byte, mark included, so a difference in escaping, rounding or order
        // cannot hide behind JSON that parses to the same values.
        EXPECT_EQ(written, "\xEF\xBB\xBF" + exportJsonText(records).toUtf8());
        QJsonParseError error{};
        QJsonDocument::fromJson(written.mid(3), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError);
    }
}
