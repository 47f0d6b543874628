#pragma once

#include "core/database/app_database.h"
#include "core/database/sql_connection.h"
#include "support/test_async.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace velmora::testing {

// A database in a temporary XDG_DATA_HOME; nothing touches the real home.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs statements straight on the worker (setup and inspection only).
    void sql(const QString& statement, SqlParams params = {});
    [[nodiscard]] qint64 scalar(const QString& query, SqlParams params = {});
    [[nodiscard]] qint64 insertPhoto(const QString& assetId, const QString& localPath);
    [[nodiscard]] qint64 insertMeaning(qint64 photoId, const QString& body, const QString& mood);
    // Lets queued announcements and live-query re-runs happen.
    static void settle(int ms = 50);

    QTemporaryDir m_home;
    QByteArray m_oldXdg;
    std::unique_ptr<AppDatabase> m_db;
};

} // namespace velmora::testing
