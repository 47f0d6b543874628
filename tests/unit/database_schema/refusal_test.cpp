/*
 * Feeds prepareSchema files it has to refuse, plus an empty file it has to accept and a null
 * connection. Each refused case comes from a table entry whose maker writes the file and answers
 * its bytes. The test then expects a StoreRefusal with the right reason and message, and compares
 * the file with those bytes after the connection is gone.
 */
#include "core/database/schema.h"
#include "core/database/store_refusal.h"
#include "test_database.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using velmora::testing::TestDatabase;

namespace {

// Files that prepareSchema must refuse, each with a part of the message that says why.
struct Refused {
    const char* name;
    // Writes the file at the path and answers its exact content, which the test later uses as the
    // state to preserve.
    QByteArray (*make)(const QString& path);
    const char* messagePart;
    velmora::StoreRefusal::Reason reason;
};

using Reason = velmora::StoreRefusal::Reason;

// Answers the bytes it was given, so that a maker can be a single expression.
QByteArray writeBytes(const QString& path, const QByteArray& bytes)
{
    velmora::testing::writeFile(path, bytes);
    return bytes;
}

// A store of this version whose index pages were overwritten: it still opens.
QByteArray damagedStore(const QString& path)
{
    {
        TestDatabase db(path);
        // The page size has to be set before the first table is created, since the damage below
        // counts in pages of 4096 bytes.
        db.exec("PRAGMA page_size = 4096; CREATE TABLE t (x TEXT); CREATE INDEX t_x ON t (x); "
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                "INSERT INTO t SELECT printf('%08d-memory', i) FROM n; PRAGMA user_version = 18;");
    }
    QByteArray bytes = velmora::testing::fileBytes(path);
    // Starts at offset 12288, the fourth page, and hits every third page from there. Page 1, with
    // the file header and the schema, stays intact, and so do the first 16 bytes of each page hit,
    // which hold its b-tree header.
    for (qsizetype at = qsizetype(3) * 4096; at + 4096 <= bytes.size(); at += qsizetype(3) * 4096)
        bytes.replace(at + 16, 512, QByteArray(512, '\x55'));
    return writeBytes(path, bytes);
}

QByteArray databaseWith(const QString& path, const std::string& sql)
{
    {
        // The inner scope closes the connection before the bytes are read.
        TestDatabase db(path);
        db.exec(sql);
    }
    return velmora::testing::fileBytes(path);
}

const Refused kRefused[] = {
    {"text file",
        [](const QString& p) { return writeBytes(p, QByteArray("日記のメモ\nnot a database at all\n").repeated(200)); },
        "cannot be read", Reason::Unreadable},
    {"damaged database header",
        [](const QString& p) { return writeBytes(p, QByteArray("SQLite format 3", 16) + QByteArray(4080, '\x7f')); },
        "cannot be read", Reason::Unreadable},
    {"damaged pages", damagedStore, "damaged", Reason::Damaged},
    {"newer schema",
        [](const QString& p) {
            // Version 19 is one above the current 18; when the schema version rises, this number
            // and the expected message must rise too.
            return databaseWith(p,
                "CREATE TABLE photos (id INTEGER PRIMARY KEY, future TEXT); "
                "INSERT INTO photos VALUES (1, 'kept'); PRAGMA user_version = 19;");
        },
        "version 19, newer", Reason::Newer},
    {"another program's database",
        [](const QString& p) { return databaseWith(p, "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT);"); },
        "another program", Reason::Foreign},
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
                // A failure recorded here does not end the test, so the byte comparison and the
                // remaining cases still run.
                velmora::db::prepareSchema(db.handle());
                ADD_FAILURE() << "the file was accepted";
            } catch (const velmora::StoreRefusal& e) {
                EXPECT_TRUE(e.message().contains(QLatin1String(c.messagePart))) << e.what();
                EXPECT_EQ(e.reason(), c.reason) << e.what();
            }
        }
        EXPECT_EQ(velmora::testing::fileBytes(path), before);
        // SQLite names its rollback journal after the database with this suffix; one left behind
        // would point to an unfinished write.
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
    }
}

// SQLite treats a file of zero bytes as a database without tables.
TEST(SchemaRefusalTest, AnEmptyFileBecomesANewDatabase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("velmora.sqlite"));
    velmora::testing::writeFile(path, {});
    TestDatabase db(path);
    velmora::db::prepareSchema(db.handle());
    EXPECT_EQ(db.integer("PRAGMA user_version"), 18);
    EXPECT_EQ(db.integer("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'photos'"), 1);
}

TEST(SchemaRefusalTest, RejectsAMissingConnection)
{
    EXPECT_THROW(velmora::db::prepareSchema(nullptr), velmora::StateError);
}

} // namespace
