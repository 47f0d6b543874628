/*
 * Checks the diary export in two parts: the function that settles the target path, and the service
 * that asks a picker for a place and writes the rows there as a JSON array. The second test takes
 * one service through three picker answers in turn, none, a usable path and a path in a missing
 * folder, changing only saveAnswer between the calls.
 */
#include "core/database/app_database.h"
#include "core/database/sql_connection.h"
#include "features/settings/data/settings_export_service.h"
#include "support/fake_platform.h"
#include "support/test_async.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

TEST(ExportTargetPath, KeepsJsonNamesAndNumbersTakenOnes)
{
    struct Case {
        const char* chosen = nullptr;
        QSet<QString> taken;
        const char* expected = nullptr;
    };
    // Numbering starts at 2 and goes before the extension: with backup.json and backup (2).json
    // taken, backup becomes backup (3).json. A name that already ends in .json, in either case,
    // comes back as chosen even when taken.
    const Case cases[] = {
        {"/d/backup", {}, "/d/backup.json"},
        {"/d/backup", {"/d/backup.json"}, "/d/backup (2).json"},
        {"/d/backup", {"/d/backup.json", "/d/backup (2).json"}, "/d/backup (3).json"},
        {"/d/Backup.JSON", {"/d/Backup.JSON"}, "/d/Backup.JSON"},
        {"/d/notes.json.txt", {}, "/d/notes.json.txt.json"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(exportTargetPath(QString::fromUtf8(c.chosen), [&](const QString& p) { return c.taken.contains(p); }),
            QString::fromUtf8(c.expected))
            << c.chosen;
    }
}

// The export asks where, writes the diary there with a byte order mark, and
// says what happened; a cancel writes nothing and says nothing.
TEST(SettingsExport, WritesTheDiaryWhereTheUserSays)
{
    QTemporaryDir dir;
    AppDatabase db(dir.filePath(QStringLiteral("velmora.sqlite")));
    await(db.run([](SqlConnection& c) {
        c.execute(QStringLiteral("INSERT INTO photos (client_photo_id, local_path) VALUES ('p', '/x/y.jpg')"));
    }));
    CallLog log;
    FakeFilePicker picker(&log);
    SettingsExportService service(db, &picker);

    // saveAnswer is still unset here, which the service sees as a cancel.
    EXPECT_EQ(await(service.exportAll()), SettingsExportService::Outcome::Cancelled);
    EXPECT_TRUE(SettingsExportService::messageOf(SettingsExportService::Outcome::Cancelled).isEmpty());

    picker.saveAnswer = dir.filePath(QStringLiteral("backup"));
    EXPECT_EQ(await(service.exportAll()), SettingsExportService::Outcome::Written);
    QFile file(dir.filePath(QStringLiteral("backup.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // Skips the three bytes of the mark. A parse error would give an empty array, so a size of 1
    // shows both valid JSON and the inserted row.
    EXPECT_EQ(QJsonDocument::fromJson(bytes.mid(3)).array().size(), 1);

    picker.saveAnswer = dir.filePath(QStringLiteral("no/such/folder/backup.json"));
    const auto failed = await(service.exportAll());
    EXPECT_EQ(failed, SettingsExportService::Outcome::Failed);
    EXPECT_EQ(SettingsExportService::messageOf(failed), QStringLiteral("エクスポートに失敗しました"));
    EXPECT_EQ(SettingsExportService::messageOf(SettingsExportService::Outcome::Written),
        QStringLiteral("データを書き出しました"));
}
