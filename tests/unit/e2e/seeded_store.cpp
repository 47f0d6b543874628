/*
 * Writes photos and their meanings straight into the tables with SQL and waits for each write, so
 * the ids handed back belong to stored rows.
 */
#include "seeded_store.h"

#include "core/database/app_database.h"
#include "core/database/sql_connection.h"
#include "support/test_async.h"

namespace velmora::testing {

qint64 seedMemory(
    AppDatabase& db, const QString& path, const QDateTime& takenAt, const QString& body, const QString& mood)
{
    return await(db.run([=](SqlConnection& c) {
        c.execute(QStringLiteral("INSERT INTO photos (client_photo_id, local_path, taken_at, width, height) "
                                 "VALUES (lower(hex(randomblob(16))), ?, ?, 400, 300)"),
            {path, takenAt.toSecsSinceEpoch()});
        // Read before the second insert, which would replace it with the id of the meaning.
        const qint64 photo = c.lastInsertRowId();
        c.execute(QStringLiteral("INSERT INTO meanings (photo_id, client_memory_id, body, mood) "
                                 "VALUES (?, lower(hex(randomblob(16))), ?, ?)"),
            {photo, body, mood});
        return photo;
    }));
}

QList<qint64> seedMonth(AppDatabase& db, int n)
{
    QList<qint64> ids;
    // n may be at most 31: QDate(2024, 3, 32) is invalid, and with it the time stored.
    for (int day = 1; day <= n; ++day) {
        ids.append(seedMemory(db, QStringLiteral("/gone/%1.jpg").arg(day), QDateTime(QDate(2024, 3, day), QTime(12, 0)),
            QStringLiteral("%1日のこと").arg(day)));
    }
    return ids;
}

} // namespace velmora::testing
