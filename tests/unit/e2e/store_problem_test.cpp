#include "app_driver.h"
#include "core/database/app_database.h"
#include "core/maintenance/store_problem.h"

#include <QFile>
#include <QQuickItem>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A store that cannot be used is explained in place of the screens, says where
// it is, and is left byte for byte as it was.
TEST(StoreProblem, AnUnusableStoreIsExplainedAndLeftUntouched)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* says;
    };
    const Case cases[] = {
        {"garbage", QByteArray("日記ではないファイル\n").repeated(300), "日記のファイルではありません"},
        {"truncated header", QByteArray("SQLite format 3", 16) + QByteArray(100, '\x7f'),
            "日記のファイルではありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppDriver app(c.bytes);
        ASSERT_TRUE(app.waitForItem(QStringLiteral("storeProblemView")));
        const QString text = app.find(QStringLiteral("storeProblemText"))->property("text").toString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << qPrintable(text);
        EXPECT_TRUE(text.contains(AppDatabase::defaultFilePath())) << qPrintable(text);
        EXPECT_TRUE(text.contains(QStringLiteral("手を加えていません"))) << qPrintable(text);
        // No screen that could write stays up.
        EXPECT_EQ(app.find(QStringLiteral("homeQuilloButton")), nullptr);
        app.settle(200);
        EXPECT_EQ(fileBytes(AppDatabase::defaultFilePath()), c.bytes);
    }
}

// A failure in the library's own words (often English) comes after what the
// user can read and do, never in place of it.
TEST(StoreProblem, TheTechnicalDetailComesLast)
{
    const QString detail = QStringLiteral("disk I/O error");
    for (const bool upgrading : {false, true}) {
        const StoreProblemText text
            = storeProblemText(std::nullopt, QStringLiteral("/d/velmora.sqlite"), detail, upgrading);
        SCOPED_TRACE(upgrading ? "upgrading" : "opening");
        EXPECT_TRUE(text.body.startsWith(upgrading
                ? QStringLiteral("この日記のファイルを、いまのバージョンの形式に更新できませんでした。")
                : QStringLiteral("日記のファイルを開けませんでした。")))
            << qPrintable(text.body);
        EXPECT_TRUE(text.body.endsWith(QStringLiteral("詳しい内容: disk I/O error"))) << qPrintable(text.body);
        EXPECT_LT(text.body.indexOf(QStringLiteral("場所: /d/velmora.sqlite")), text.body.indexOf(detail));
    }
}
