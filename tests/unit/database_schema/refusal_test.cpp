#include "core/database/schema.h"
#include "core/utils/app_error.h"
#include "test_database.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using velmora::testing::TestDatabase;

namespace {

// Files that prepareSchema must refuse, each with a part of the message that says why.
struct Refused {
    const char* name;
    QByteArray (*make)(const QString& path);
    const char* messagePart;
};

QByteArray writeBytes(const QString& path, const QByteArray& bytes)
{
    velmora::testing::writeFile(path, bytes);
    return bytes;
}

QByteArray databaseWith(const QString& path, const std::string& sql)
{
    {
        TestDatabase db(path);
        db.exec(sql);
    }
    return velmora::testing::fileBytes(path);
}

const Refused kRefused[] = {
    {"text file",
        [](const QString& p) { return writeBytes(p, QByteArray("日記のメモ\nnot a database at all\n").repeated(200)); },
        "cannot be read"},
    {"damaged database header",
        [](const QString& p) { return writeBytes(p, QByteArray("SQLite format 3", 16) + QByteArray(4080, '\x7f')); },
        "cannot be read"},
    {"newer schema",
        [](const QString& p) {
            return databaseWith(p,
                "CREATE TABLE photos (id INTEGER PRIMARY KEY, future TEXT); "
                "INSERT INTO photos VALUES (1, 'kept'); PRAGMA user_version = 18;");
        },
        "version 18, newer"},
    {"another program's database",
        [](const QString& p) { return databaseWith(p, "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT);"); },
        "another program"},
};

TEST(SchemaRefusalTest, RefusesFilesItCannotUseAndLeavesTheirBytesAlone)
{
    for (const Refused& c : kRefused) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("velmora.sqlite"));
        const QByteArray before = c.make(path);
        {
            TestDatabase db(path);
            try {
                velmora::db::prepareSchema(db.handle());
                ADD_FAILURE() << "the file was accepted";
            } catch (const velmora::AppError& e) {
                EXPECT_TRUE(e.message().contains(QLatin1String(c.messagePart))) << e.what();
            }
        }
        EXPECT_EQ(velmora::testing::fileBytes(path), before);
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
    }
}

TEST(SchemaRefusalTest, AnEmptyFileBecomesANewDatabase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("velmora.sqlite"));
    velmora::testing::writeFile(path, {});
    TestDatabase db(path);
    velmora::db::prepareSchema(db.handle());
    EXPECT_EQ(db.integer("PRAGMA user_version"), 17);
    EXPECT_EQ(db.integer("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'photos'"), 1);
}

TEST(SchemaRefusalTest, RejectsAMissingConnection)
{
    EXPECT_THROW(velmora::db::prepareSchema(nullptr), velmora::StateError);
}

} // namespace
