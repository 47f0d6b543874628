/*
 * Gives each database test an opened AppDatabase in its own temporary folder by pointing
 * XDG_DATA_HOME there before the default path is worked out. The helpers queue work on the
 * database and wait for it, so a test can use them like plain calls.
 */
#include "support/database_fixture.h"

#include <QCoreApplication>
#include <QTest>

namespace velmora::testing {

void DatabaseTest::SetUp()
{
    ASSERT_TRUE(m_home.isValid());
    m_oldXdg = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    m_db = std::make_unique<AppDatabase>(AppDatabase::defaultFilePath());
    // Stops before opening if the path lies outside the temporary folder.
    ASSERT_TRUE(m_db->filePath().startsWith(m_home.path()));
    await(m_db->open());
}

void DatabaseTest::TearDown()
{
    m_db.reset();
    // A null value means the variable was unset before; an empty one was set and is put back as
    // empty.
    if (m_oldXdg.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", m_oldXdg);
}

void DatabaseTest::sql(const QString& statement, SqlParams params)
{
    await(m_db->run([=](SqlConnection& c) { c.execute(statement, params); }));
}

qint64 DatabaseTest::scalar(const QString& query, SqlParams params)
{
    // No value reads as -1, which a count can never be.
    return await(m_db->run([=](SqlConnection& c) { return c.selectInteger(query, params).value_or(-1); }));
}

qint64 DatabaseTest::insertPhoto(const QString& assetId, const QString& localPath)
{
    return await(m_db->run([=](SqlConnection& c) {
        // A null string is stored as SQL NULL, while an empty one stays empty text.
        c.execute(
            QStringLiteral(
                "INSERT INTO photos (client_photo_id, asset_id, local_path) VALUES (lower(hex(randomblob(16))), ?, ?)"),
            {assetId.isNull() ? SqlValue{} : SqlValue(assetId), localPath.isNull() ? SqlValue{} : SqlValue(localPath)});
        // Read in the same run as the insert, so no other queued work can change the id in
        // between.
        return c.lastInsertRowId();
    }));
}

qint64 DatabaseTest::insertMeaning(qint64 photoId, const QString& body, const QString& mood)
{
    return await(m_db->run([=](SqlConnection& c) {
        c.execute(QStringLiteral("INSERT INTO meanings (photo_id, client_memory_id, body, mood) VALUES (?, "
                                 "lower(hex(randomblob(16))), ?, ?)"),
            {photoId, body, mood});
        return c.lastInsertRowId();
    }));
}

void DatabaseTest::settle(int ms)
{
    QTest::qWait(ms);
}

} // namespace velmora::testing
