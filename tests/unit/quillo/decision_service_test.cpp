/*
 * Exercises the service that stores what a user decides about a photo (a reaction, a pass, a
 * completed month) against a fixture database, and checks the rows with plain SQL. A photo gets a
 * row with its first reaction and loses it when the last one goes; a pass sits in a table of its
 * own. Reacting to a passed photo and undoing that reaction move it between the two, so the tests
 * count both sides.
 */
#include "core/database/daos/passed_photos_dao.h"
#include "core/files/photo_source_key.h"
#include "features/quillo/data/quillo_decision_service.h"
#include "support/database_fixture.h"

#include <QUuid>

using namespace velmora;
using velmora::testing::await;

namespace {

// A photo known by its path alone, with no asset id. The same time fills both the photo data and
// the outer takenAt that passPhoto is given.
UnprocessedPhoto filePhoto(const QString& path, qint64 takenSecs = 1700000000, int w = 4000, int h = 3000)
{
    const QDateTime taken = QDateTime::fromSecsSinceEpoch(takenSecs);
    return {NewPhotoData{std::nullopt, path, taken, basenameOf(path), w, h}, taken};
}

// The library counterpart: an asset id, no path, and a size of 0 by 0.
UnprocessedPhoto assetPhoto(const QString& assetId, qint64 takenSecs = 1700000000)
{
    const QDateTime taken = QDateTime::fromSecsSinceEpoch(takenSecs);
    return {NewPhotoData{assetId, std::nullopt, taken, QStringLiteral("IMG.HEIC"), 0, 0}, taken};
}

class DecisionServiceTest : public velmora::testing::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Needs m_db, so the base set-up has to run first.
        m_service = std::make_unique<QuilloDecisionService>(*m_db);
    }
    QuilloDecisionService& service() { return *m_service; }
    // SQL cannot bind a table name, so it is joined into the text; pass literals only.
    qint64 count(const char* table) { return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)); }
    std::unique_ptr<QuilloDecisionService> m_service;
};

TEST_F(DecisionServiceTest, FirstReactionCreatesOneRowLaterOnesUpdateIt)
{
    const UnprocessedPhoto photo = filePhoto(QStringLiteral("/photos/a.jpg"));
    await(service().applyReaction(QStringLiteral("happy"), photo, false));
    ASSERT_EQ(count("photos"), 1);
    EXPECT_EQ(count("meanings"), 1);
    // Packs two columns into one scalar: 4000 and 3000 give 40003000, while swapped sides would
    // give 30004000.
    EXPECT_EQ(scalar(QStringLiteral("SELECT width * 10000 + height FROM photos")), 4000 * 10000 + 3000);
    EXPECT_EQ(scalar(QStringLiteral("SELECT taken_at FROM photos")), 1700000000);
    EXPECT_EQ(scalar(QStringLiteral("SELECT title = 'a.jpg' AND asset_id IS NULL FROM photos")), 1);
    // The length of a hyphenated UUID without braces.
    EXPECT_EQ(scalar(QStringLiteral("SELECT length(client_photo_id) FROM photos")), 36);

    // The same photo again: the mood is replaced in place, so both counts stay at 1.
    await(service().applyReaction(QStringLiteral("calm"), photo, false));
    EXPECT_EQ(count("photos"), 1);
    EXPECT_EQ(count("meanings"), 1);
    EXPECT_EQ(await(service().fetchMoodState(photo)), (QuilloMoodState{QStringLiteral("calm"), false}));
}

TEST_F(DecisionServiceTest, UnreadableSizeIsStoredAsNoValue)
{
    await(service().applyReaction(QStringLiteral("happy"), filePhoto(QStringLiteral("/p/x.tif"), 1, 0, 0), false));
    EXPECT_EQ(scalar(QStringLiteral("SELECT width IS NULL AND height IS NULL FROM photos")), 1);
}

TEST_F(DecisionServiceTest, ReactingToAPassedPhotoUnpassesItInTheSameTransaction)
{
    const UnprocessedPhoto photo = filePhoto(QStringLiteral("/photos/b.jpg"));
    await(service().passPhoto(LocalPathSourceKey{*photo.photo.localPath}, photo.takenAt));
    ASSERT_EQ(count("passed_photos"), 1);

    // A failing reaction (the meanings table refuses writes) must keep the pass.
    sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON meanings BEGIN SELECT RAISE(ABORT, 'no'); END"));
    // RAISE(ABORT) takes back just the statement that fired the trigger; whatever else the
    // reaction wrote has to go with its transaction. Hence one pass and no photo row afterwards.
    EXPECT_THROW(await(service().applyReaction(QStringLiteral("happy"), photo, true)), std::exception);
    EXPECT_EQ(count("passed_photos"), 1);
    EXPECT_EQ(count("photos"), 0);
    sql(QStringLiteral("DROP TRIGGER refuse"));

    await(service().applyReaction(QStringLiteral("happy"), photo, true));
    EXPECT_EQ(count("passed_photos"), 0);
    EXPECT_EQ(count("meanings"), 1);
}

TEST_F(DecisionServiceTest, RemovingAReactionOnAFormerlyPassedPhotoPassesItAgain)
{
    const UnprocessedPhoto photo = filePhoto(QStringLiteral("/photos/c.jpg"), 1600000000);
    await(service().passPhoto(LocalPathSourceKey{*photo.photo.localPath}, photo.takenAt));
    await(service().applyReaction(QStringLiteral("happy"), photo, true));
    // Whole seconds, taken before the removal; the new pass may fall in the same second, so the
    // check below is >=.
    const qint64 before = QDateTime::currentSecsSinceEpoch();

    // The source key asks for the pass to be put back; with nullopt there, as in the next test,
    // none is written.
    await(service().removeReaction(photo, PhotoSourceKey(LocalPathSourceKey{*photo.photo.localPath}), std::nullopt));
    EXPECT_EQ(count("meanings"), 0);
    EXPECT_EQ(count("photos"), 0) << "an orphaned row goes with its last reaction";
    // The taken time comes back from the photo, while passed_at is that of the new pass.
    EXPECT_EQ(scalar(QStringLiteral("SELECT taken_at FROM passed_photos")), 1600000000);
    EXPECT_GE(scalar(QStringLiteral("SELECT passed_at FROM passed_photos")), before);
}

TEST_F(DecisionServiceTest, RemovingAReactionWithoutPassKeyLeavesNoPass)
{
    const UnprocessedPhoto photo = assetPhoto(QStringLiteral("A-1"));
    await(service().applyReaction(QStringLiteral("happy"), photo, false));
    await(service().removeReaction(photo, std::nullopt, std::nullopt));
    EXPECT_EQ(count("meanings"), 0);
    EXPECT_EQ(count("passed_photos"), 0);
    EXPECT_EQ(await(service().fetchMoodState(photo)), QuilloMoodState{});
}

TEST_F(DecisionServiceTest, MoodStateOfAnUnknownPhotoCreatesNothing)
{
    EXPECT_EQ(await(service().fetchMoodState(filePhoto(QStringLiteral("/none.jpg")))), QuilloMoodState{});
    EXPECT_EQ(count("photos"), 0);
}

TEST_F(DecisionServiceTest, MoodStateSeesWrittenMoodAndLatestReaction)
{
    const qint64 id = insertPhoto(QString(), QStringLiteral("/w.jpg"));
    std::ignore = insertMeaning(id, QStringLiteral("海へ"), QStringLiteral("nostalgic"));
    const UnprocessedPhoto photo = filePhoto(QStringLiteral("/w.jpg"));
    // The mood stored along with written words is not a reaction: the mood stays empty and just
    // the written flag is set.
    EXPECT_EQ(await(service().fetchMoodState(photo)), (QuilloMoodState{QString(), true}));
    await(service().applyReaction(QStringLiteral("happy"), photo, false));
    EXPECT_EQ(count("photos"), 1) << "the written photo's row is reused";
    EXPECT_EQ(await(service().fetchMoodState(photo)), (QuilloMoodState{QStringLiteral("happy"), true}));
}

TEST_F(DecisionServiceTest, DecisionKeysAreRestrictedToTheBatch)
{
    // The last photo, /s/5.jpg, gets no decision and must turn up in none of the sets.
    const QList<UnprocessedPhoto> batch = {filePhoto(QStringLiteral("/s/1.jpg")), filePhoto(QStringLiteral("/s/2.jpg")),
        filePhoto(QStringLiteral("/s/3.jpg")), assetPhoto(QStringLiteral("L-1")),
        filePhoto(QStringLiteral("/s/5.jpg"))};
    // written only
    const qint64 written = insertPhoto(QString(), QStringLiteral("/s/1.jpg"));
    std::ignore = insertMeaning(written, QStringLiteral("words"), QString());
    // reacted and written
    await(service().applyReaction(QStringLiteral("happy"), batch[1], false));
    const qint64 both = scalar(QStringLiteral("SELECT id FROM photos WHERE local_path = '/s/2.jpg'"));
    // A second meaning on the row the reaction made, so 2.jpg belongs to two sets at once.
    std::ignore = insertMeaning(both, QStringLiteral("more"), QString());
    // passed
    await(service().passPhoto(LocalPathSourceKey{QStringLiteral("/s/3.jpg")}, batch[2].takenAt));
    // library photo reacted
    await(service().applyReaction(QStringLiteral("calm"), batch[3], false));
    // outside the batch
    await(service().passPhoto(LocalPathSourceKey{QStringLiteral("/elsewhere.jpg")}, batch[0].takenAt));
    await(service().applyReaction(QStringLiteral("happy"), filePhoto(QStringLiteral("/elsewhere2.jpg")), false));

    const QuilloDecisionKeys keys = await(service().fetchDecisionKeys(batch));
    EXPECT_EQ(keys.writtenKeys, (QSet<QString>{QStringLiteral("/s/1.jpg"), QStringLiteral("/s/2.jpg")}));
    // File photos are keyed by path and library photos by asset id, so L-1 stands beside a path.
    EXPECT_EQ(keys.reactedKeys, (QSet<QString>{QStringLiteral("/s/2.jpg"), QStringLiteral("L-1")}));
    EXPECT_EQ(keys.passedKeys, (QSet<QString>{QStringLiteral("/s/3.jpg")}));
    // An empty batch gives empty sets although the tables hold decisions by now.
    EXPECT_EQ(await(service().fetchDecisionKeys({})), QuilloDecisionKeys{});
}

TEST_F(DecisionServiceTest, MarkPeriodCompletedStoresTheMonth)
{
    await(service().markPeriodCompleted(2024, 3));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM period_visit_status WHERE year = 2024 AND month = 3 "
                                    "AND status = 'completed'")),
        1);
}

} // namespace
