/*
 * Runs MeaningDao against the fixture's database and checks much of the outcome by reading the
 * tables directly, not through the DAO's own queries. A reaction is a meanings row with a mood and
 * an empty body, and much of what is tested follows from it: a photo holds one at a time, written
 * words replace it, and clearing it can take the photo along. Each DAO call is awaited before the
 * next, so its changes are in the tables when they are read. Live queries need settle() as well,
 * since their values arrive later.
 */
#include "core/database/daos/meaning_dao.h"
#include "core/database/row_mappers.h"
#include "support/database_fixture.h"

#include <QSignalSpy>
#include <QUuid>

using namespace velmora;
using velmora::testing::await;

namespace {

class MeaningDaoTest : public velmora::testing::DatabaseTest {
protected:
    MeaningDao& dao() { return m_db->meaningDao(); }
    // Reads through the row mappers in id order, so index 0 is the first one saved. rows::meaning
    // expects the columns that rows::meaningColumns lists, so the two go together.
    QList<Meaning> meaningsOf(qint64 photoId)
    {
        return await(m_db->run([photoId](SqlConnection& c) {
            QList<Meaning> list;
            c.select(QStringLiteral("SELECT ") + rows::meaningColumns()
                    + QStringLiteral(" FROM meanings WHERE photo_id = ? ORDER BY id"),
                {photoId}, [&](const SqlRow& r) { list.append(rows::meaning(r)); });
            return list;
        }));
    }
    QList<Photo> photos()
    {
        return await(m_db->run([](SqlConnection& c) {
            QList<Photo> list;
            c.select(QStringLiteral("SELECT ") + rows::photoColumns() + QStringLiteral(" FROM photos ORDER BY id"), {},
                [&](const SqlRow& r) { list.append(rows::photo(r)); });
            return list;
        }));
    }
    qint64 photoCount() { return scalar(QStringLiteral("SELECT COUNT(*) FROM photos")); }
};

TEST_F(MeaningDaoTest, SaveNewMemoryNeedsASource)
{
    // The second input has both sources set but empty, which must count the same as leaving them
    // out.
    const std::vector<NewMemoryInput> sourceless = {
        {.body = QStringLiteral("x")},
        {.assetId = QString(), .body = QStringLiteral("x"), .localPath = QString()},
    };
    for (const NewMemoryInput& input : sourceless) {
        // EXPECT_THROW cannot look at the message, so the exception is caught by hand; reaching
        // ADD_FAILURE means nothing was thrown.
        try {
            await(dao().saveNewMemory(input));
            ADD_FAILURE() << "saved without a source";
        } catch (const ArgumentError& error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(MeaningDao::kSourceRequiredMessage));
        }
    }
    EXPECT_EQ(photoCount(), 0);
}

TEST_F(MeaningDaoTest, SaveNewMemoryCreatesThePhotoOnce)
{
    const QDateTime taken = QDateTime::fromSecsSinceEpoch(1700000000);
    await(dao().saveNewMemory({.body = QStringLiteral("海"),
        .height = 0,
        .localPath = QStringLiteral("/a.jpg"),
        .mood = QStringLiteral("calm"),
        .takenAt = taken,
        .title = QStringLiteral("a.jpg"),
        .width = 640}));
    // Finds the photo by its path and adds a second meaning. The fields left out here must not
    // wipe the stored ones, so width is still 640 afterwards.
    await(dao().saveNewMemory({.body = QStringLiteral("二度目"), .localPath = QStringLiteral("/a.jpg")}));
    const QList<Photo> rows = photos();
    ASSERT_EQ(rows.size(), 1);
    const Photo& photo = rows[0];
    EXPECT_EQ(photo.width, 640);
    EXPECT_FALSE(photo.height.has_value()); // 0 stored as NULL
    EXPECT_EQ(photo.takenAt, taken);
    EXPECT_EQ(photo.title, QStringLiteral("a.jpg"));
    EXPECT_FALSE(photo.assetId.has_value());
    // A string that is not a UUID parses to a null one, whose version is not Random, so this
    // checks the form too.
    EXPECT_EQ(QUuid::fromString(photo.clientPhotoId).version(), QUuid::Random);
    const QList<Meaning> meanings = meaningsOf(photo.id);
    ASSERT_EQ(meanings.size(), 2);
    EXPECT_EQ(meanings[0].body, QStringLiteral("海"));
    EXPECT_EQ(meanings[0].mood, QStringLiteral("calm"));
    EXPECT_EQ(QUuid::fromString(meanings[0].clientMemoryId).version(), QUuid::Random);
    EXPECT_NE(meanings[0].clientMemoryId, meanings[1].clientMemoryId);
}

TEST_F(MeaningDaoTest, SaveNewMemoryByPathNeverReusesAnAssetPhoto)
{
    const qint64 assetPhoto = insertPhoto(QStringLiteral("A"), QStringLiteral("/p.jpg"));
    await(dao().saveNewMemory({.body = QStringLiteral("x"), .localPath = QStringLiteral("/p.jpg")}));
    // The path is the same, but that photo belongs to an asset id, so the save by path alone adds
    // a second row.
    EXPECT_EQ(photoCount(), 2);
    EXPECT_TRUE(meaningsOf(assetPhoto).isEmpty());
    // An asset key finds its photo even when the path differs.
    await(dao().saveNewMemory(
        {.assetId = QStringLiteral("A"), .body = QStringLiteral("y"), .localPath = QStringLiteral("/q.jpg")}));
    EXPECT_EQ(photoCount(), 2);
    EXPECT_EQ(meaningsOf(assetPhoto).size(), 1);
    // An empty asset id with a path is a path photo, found again next time.
    await(dao().saveNewMemory(
        {.assetId = QString(), .body = QStringLiteral("z"), .localPath = QStringLiteral("/r.jpg")}));
    await(dao().saveNewMemory(
        {.assetId = QString(), .body = QStringLiteral("z2"), .localPath = QStringLiteral("/r.jpg")}));
    // Three, not four: the empty id is stored as NULL, so the lookup by path finds the first
    // /r.jpg row again.
    EXPECT_EQ(photoCount(), 3);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM photos WHERE local_path = '/r.jpg' AND asset_id IS NULL")), 1);
}

TEST_F(MeaningDaoTest, ReactionsAreReplacedConsumedAndCleared)
{
    const qint64 photo = insertPhoto({}, QStringLiteral("/a.jpg"));
    await(dao().upsertReaction(QStringLiteral("happy"), photo));
    // Moves the time back so that the next upsert visibly renews it; two calls within one second
    // could otherwise leave equal times.
    sql(QStringLiteral("UPDATE meanings SET updated_at = 100"));
    await(dao().upsertReaction(QStringLiteral("tear"), photo));
    QList<Meaning> meanings = meaningsOf(photo);
    ASSERT_EQ(meanings.size(), 1);
    EXPECT_EQ(meanings[0].mood, QStringLiteral("tear"));
    EXPECT_GT(meanings[0].updatedAt, QDateTime::fromSecsSinceEpoch(100));
    EXPECT_EQ(await(dao().findLatestReactionMood(photo)), QStringLiteral("tear"));
    EXPECT_EQ(await(dao().countMeanings()), 1);

    // Words consume the reaction.
    const qint64 id = await(dao().addMeaning(QStringLiteral("words"), QString(), photo));
    meanings = meaningsOf(photo);
    ASSERT_EQ(meanings.size(), 1);
    EXPECT_EQ(meanings[0].id, id);
    EXPECT_FALSE(await(dao().findLatestReactionMood(photo)).has_value());
    // The words were added without a mood and the reaction's tear was not carried over to them, so
    // no body has one.
    EXPECT_FALSE(await(dao().hasBodyMeaningWithMood(photo)));
    (void)await(dao().addMeaning(QStringLiteral("more"), QStringLiteral("like"), photo));
    EXPECT_TRUE(await(dao().hasBodyMeaningWithMood(photo)));

    // saveNewMemory on a photo with a reaction also consumes it.
    const qint64 reacted = insertPhoto(QStringLiteral("R"), {});
    await(dao().upsertReaction(QStringLiteral("calm"), reacted));
    await(dao().saveNewMemory({.assetId = QStringLiteral("R"), .body = QStringLiteral("w")}));
    EXPECT_EQ(meaningsOf(reacted).size(), 1);
    EXPECT_EQ(meaningsOf(reacted)[0].body, QStringLiteral("w"));
}

TEST_F(MeaningDaoTest, UpsertReactionOnMissingPhotoFails)
{
    EXPECT_THROW(await(dao().upsertReaction(QStringLiteral("like"), 4242)), SqlError);
    EXPECT_THROW(await(dao().addMeaning(QStringLiteral("x"), QString(), 4242)), SqlError);
    // Checks that neither refused insert left a row behind.
    EXPECT_EQ(await(dao().countMeanings()), 0);
}

TEST_F(MeaningDaoTest, ClearReactionAppliesTheOrphanRule)
{
    struct Case {
        const char* name;
        // Sets up what might hold on to the photo; it runs before the reaction is added and then
        // cleared.
        std::function<void(qint64)> keep;
        bool photoStays;
    };
    // A cover for a month, a server id or written words keep the photo once its reaction is gone.
    // A custom book does not, even with the photo as both its member and its cover.
    const std::vector<Case> cases = {
        {"nothing keeps it", [](qint64) {}, false},
        {"month cover",
            [this](qint64 id) {
                sql(QStringLiteral(
                        "INSERT INTO monthly_book_preferences (year, month, cover_photo_id) VALUES (2024, 1, ?)"),
                    {id});
            },
            true},
        {"uploaded", [this](qint64 id) { sql(QStringLiteral("UPDATE photos SET server_id = 7 WHERE id = ?"), {id}); },
            true},
        {"written words", [this](qint64 id) { (void)insertMeaning(id, QStringLiteral("w"), {}); }, true},
        {"custom book member only",
            [this](qint64 id) {
                sql(QStringLiteral("INSERT INTO custom_books (client_book_id, title, cover_photo_id) VALUES "
                                   "(hex(randomblob(8)), 't', ?)"),
                    {id});
                sql(QStringLiteral(
                        "INSERT INTO custom_book_photos (book_id, photo_id) VALUES (last_insert_rowid(), ?)"),
                    {id});
            },
            false},
    };
    int n = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const qint64 photo = insertPhoto({}, QStringLiteral("/case%1.jpg").arg(++n));
        test.keep(photo);
        await(dao().upsertReaction(QStringLiteral("like"), photo));
        await(dao().clearReaction(photo));
        EXPECT_FALSE(await(dao().findLatestReactionMood(photo)).has_value());
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM photos WHERE id = ?"), {photo}), test.photoStays ? 1 : 0);
    }
    // The book whose only photo went keeps existing without a cover.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM custom_books WHERE cover_photo_id IS NULL")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM custom_book_photos")), 0);

    // Without a reaction the photo is not even examined.
    const qint64 bare = insertPhoto({}, QStringLiteral("/bare.jpg"));
    await(dao().clearReaction(bare));
    // Nothing holds on to this photo, as in the first case, yet it stays, because there was no
    // reaction to clear.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM photos WHERE id = ?"), {bare}), 1);
}

TEST_F(MeaningDaoTest, ReactionStatesForKeys)
{
    EXPECT_TRUE(await(dao().fetchReactionStatesForKeys({}, {})).isEmpty());
    // Keys that match no photo produce no entry at all, rather than one with both flags false.
    EXPECT_TRUE(await(dao().fetchReactionStatesForKeys({QStringLiteral("none")}, {QStringLiteral("/none")})).isEmpty());
    const qint64 a = insertPhoto(QStringLiteral("A"), {});
    const qint64 p = insertPhoto({}, QStringLiteral("/p.jpg"));
    const qint64 other = insertPhoto({}, QStringLiteral("/other.jpg"));
    (void)insertMeaning(a, QStringLiteral("words"), {});
    (void)insertMeaning(a, QString(), QStringLiteral("like"));
    (void)insertMeaning(other, QString(), QStringLiteral("like"));
    Q_UNUSED(p);
    const QList<PhotoReactionState> states
        = await(dao().fetchReactionStatesForKeys({QStringLiteral("A")}, {QStringLiteral("/p.jpg")}));
    // A has words and a reaction, so both flags are true. The photo at /p.jpg has neither but
    // exists, so it is listed with both false; /other.jpg was not asked for and stays out.
    EXPECT_EQ(states,
        (QList<PhotoReactionState>{
            {QStringLiteral("A"), {}, true, true}, {{}, QStringLiteral("/p.jpg"), false, false}}));
}

TEST_F(MeaningDaoTest, StickyColoursAndMonthlyCovers)
{
    const qint64 photo = insertPhoto({}, QStringLiteral("/a.jpg"));
    const qint64 other = insertPhoto({}, QStringLiteral("/b.jpg"));
    const qint64 meaning = insertMeaning(photo, QStringLiteral("w"), {});
    await(dao().setMeaningStickyColor(meaning, 0xFFFFEB3Bu));
    // The colour is above 2147483647, so it must come back as a positive 64-bit number and not
    // wrap.
    EXPECT_EQ(meaningsOf(photo)[0].stickyColor, qint64(0xFFFFEB3Bu));

    auto covers = dao().watchMonthlyCoverPreferences();
    QSignalSpy updated(covers.get(), &LiveQueryBase::updated);
    // Lets the first, empty result arrive; value() is dereferenced on the next line.
    settle();
    EXPECT_TRUE(covers->value()->isEmpty());
    await(dao().upsertMonthlyCoverPreference(2024, 1, photo));
    await(dao().upsertMonthlyCoverPreference(2024, 2, photo));
    // Both rows get the same old time, so only the January row is newer than 100 after the next
    // upsert.
    sql(QStringLiteral("UPDATE monthly_book_preferences SET updated_at = 100"));
    await(dao().upsertMonthlyCoverPreference(2024, 1, other));
    settle();
    const QList<MonthlyBookPreference> list = *covers->value();
    // Three upserts gave two rows: the second for January 2024 replaced its cover instead of
    // adding a row.
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(std::pair(list[0].month, list[0].coverPhotoId), (std::pair<qint64, qint64>(1, other)));
    EXPECT_EQ(list[1].month, 2);
    EXPECT_THROW(await(dao().upsertMonthlyCoverPreference(2024, 3, 9999)), SqlError);
}

} // namespace
