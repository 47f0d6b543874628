/*
 * Runs the home preview provider against a real database file in a temporary folder and checks
 * what it offers the view before its first answer, on an empty store and after each save. Saves go
 * through the meaning DAO, and the tests then poll the provider until the change arrives, so no
 * value is handed to it directly. The last two tests need no database: they feed tables of cases
 * to the static date and aspect ratio helpers.
 */
#include "core/database/app_database.h"
#include "core/database/daos/meaning_dao.h"
#include "core/presentation/app_photo_source.h"
#include "features/home/presentation/latest_memory_preview_provider.h"
#include "support/test_async.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::await;

class LatestMemoryPreviewTest : public ::testing::Test {
protected:
    // Declared before db on purpose: the folder must exist when the database opens, and members
    // are destroyed in reverse, so the database goes before its folder.
    QTemporaryDir dir;
    AppDatabase db{dir.filePath(QStringLiteral("velmora.sqlite"))};

    // Waits until the provider has answered at least once and is idle.
    static void settle(LatestMemoryPreviewProvider& provider)
    {
        // A failed ASSERT leaves only this helper. On a timeout the test is marked failed, but the
        // caller carries on with its next line.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !provider.loading(); }, 10000));
    }
    void save(const QString& path, const QString& mood, int width = 4000, int height = 3000)
    {
        NewMemoryInput input;
        input.localPath = path;
        input.body = QStringLiteral("海辺で");
        input.mood = mood;
        input.width = width;
        input.height = height;
        await(db.meaningDao().saveNewMemory(input));
    }
};

TEST_F(LatestMemoryPreviewTest, EmptyStoreShowsTheCentreLayoutAndTheFirstMemorySwitchesToSplit)
{
    LatestMemoryPreviewProvider provider(&db);
    // No event loop has run since the constructor, so the provider is still waiting for its first
    // answer here.
    EXPECT_EQ(provider.wideLayout(), QStringLiteral("skeleton"));
    settle(provider);
    EXPECT_FALSE(provider.hasPreview());
    EXPECT_EQ(provider.wideLayout(), QStringLiteral("centre"));
    EXPECT_EQ(provider.preview(), HomePreviewValue());

    save(QStringLiteral("/photos/a.jpg"), QStringLiteral("happy"));
    // The same provider has to notice the save by itself; nothing asks it to reload.
    ASSERT_TRUE(QTest::qWaitFor([&] { return provider.hasPreview(); }, 10000));
    EXPECT_EQ(provider.wideLayout(), QStringLiteral("split"));
    const HomePreviewValue preview = provider.preview();
    EXPECT_GT(preview.photoId, 0);
    EXPECT_EQ(preview.source.localPath, QStringLiteral("/photos/a.jpg"));
    EXPECT_DOUBLE_EQ(preview.aspectRatio, 4000.0 / 3000.0);
    EXPECT_EQ(preview.moodKey, QStringLiteral("happy"));
    EXPECT_TRUE(preview.hasMood);
    EXPECT_EQ(preview.body, QStringLiteral("海辺で"));
}

TEST_F(LatestMemoryPreviewTest, FollowsTheNewestMeaningAndItsMood)
{
    LatestMemoryPreviewProvider provider(&db);
    settle(provider);
    save(QStringLiteral("/photos/a.jpg"), QStringLiteral("happy"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return provider.hasPreview(); }, 10000));
    save(QStringLiteral("/photos/b.jpg"), QString(), 0, 0);
    // hasPreview() is already true from the first photo, so only the path tells that the second
    // save has arrived.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return provider.preview().source.localPath == QStringLiteral("/photos/b.jpg"); }, 10000));
    const HomePreviewValue preview = provider.preview();
    // No mood: the date alone; no size: the 4:3 fallback.
    EXPECT_FALSE(preview.hasMood);
    // The text stops at the day, so the moments between saving and checking make no difference.
    EXPECT_EQ(preview.dateText, LatestMemoryPreviewProvider::dateText(QDateTime::currentDateTime()));
    EXPECT_DOUBLE_EQ(preview.aspectRatio, 4.0 / 3.0);
    // The name read out for the preview carries its date.
    EXPECT_EQ(preview.accessibleName(), QStringLiteral("最近綴った記憶 ") + preview.dateText);
}

// The year is filled to four digits (999 becomes 0999), and a time of 23:59 must not push the date
// to the next day.
TEST(LatestMemoryPreviewFormat, DateIsYearMonthDayZeroFilled)
{
    const struct {
        QDate day;
        const char* text = nullptr;
    } cases[] = {
        {QDate(2024, 3, 5), "2024年03月05日"},
        {QDate(2023, 12, 31), "2023年12月31日"},
        {QDate(999, 1, 1), "0999年01月01日"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LatestMemoryPreviewProvider::dateText(QDateTime(c.day, QTime(23, 59))), QString::fromUtf8(c.text));
}

// A quarter turn swaps the sides, so 4000 by 3000 at 90 or 270 gives 3000 / 4000 = 0.75. A missing
// width and a size of 0 by 0 both give 4:3 instead of an unusable ratio.
TEST(LatestMemoryPreviewFormat, AspectRatioFollowsRotationAndFallsBackToFourThree)
{
    const struct {
        std::optional<qint64> width, height;
        qint64 rotation = 0;
        double ratio = 0;
    } cases[] = {
        {4000, 3000, 0, 4000.0 / 3000.0},
        {4000, 3000, 90, 0.75},
        {4000, 3000, 270, 0.75},
        {std::nullopt, 3000, 0, 4.0 / 3.0},
        {0, 0, 0, 4.0 / 3.0},
    };
    for (const auto& c : cases) {
        MemoryPhoto photo;
        photo.width = c.width;
        photo.height = c.height;
        photo.rotation = c.rotation;
        EXPECT_DOUBLE_EQ(LatestMemoryPreviewProvider::previewAspectRatio(photo), c.ratio) << c.rotation;
    }
}

} // namespace
} // namespace velmora
