/*
 * Runs the memory and custom book DAOs against a fixture database. Rows are written through
 * insertPhoto, insertMeaning, DAO calls and raw SQL, then read back through live queries, awaited
 * calls or scalar(). Many live queries are opened before a write and read after it, so they must
 * re-run on the change; current() settles first to give them time. Raw updates pin the time
 * columns, because much of what is expected concerns order. MemoryModels needs no database and
 * works on values built by hand.
 */
#include "core/database/daos/custom_book_dao.h"
#include "core/database/daos/memory_dao.h"
#include "support/database_fixture.h"

#include <QSignalSpy>
#include <QUuid>

using namespace velmora;
using velmora::testing::await;

namespace {

// Takes the fields as local time, the QDateTime default. Month edges built here therefore fall on
// local midnights, and the DAO's month bounds must be local too for the tests to hold in every
// time zone.
qint64 secs(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min)).toSecsSinceEpoch();
}

class MemoryDaoTest : public velmora::testing::DatabaseTest {
protected:
    MemoryDao& dao() { return m_db->memoryDao(); }
    // Returns a copy, so a later re-run of the query does not change what a test already holds.
    // Where T is itself an optional, hasValue() says that the query has answered, and the returned
    // optional says whether there was a row.
    template <class T> T current(LiveQuery<T>& query)
    {
        settle();
        EXPECT_TRUE(query.hasValue());
        return *query.value();
    }
    static QList<qint64> photoIds(const QList<MemoryItem>& items)
    {
        QList<qint64> ids;
        for (const MemoryItem& item : items)
            ids << item.photo.id;
        return ids;
    }
};

TEST_F(MemoryDaoTest, MemoriesGroupPhotosWithTheirMeanings)
{
    const qint64 older = insertPhoto({}, QStringLiteral("/older.jpg"));
    const qint64 newer = insertPhoto(QStringLiteral("A"), {});
    // Keeps the created_at it got on insertion, so it sorts ahead of the rows pinned to 200 and
    // 100 in fetchAllMemories. watchMemories leaves it out, because it has no meaning.
    const qint64 bare = insertPhoto({}, QStringLiteral("/bare.jpg"));
    sql(QStringLiteral("UPDATE photos SET created_at = 100 WHERE id = ?"), {older});
    // Two states are set up here: a photo selected for the web but not uploaded must read as
    // pending, and a layout text the model does not know must read as no layout.
    sql(QStringLiteral("UPDATE photos SET created_at = 200, web_selected = 1, detail_layout = 'odd' WHERE id = ?"),
        {newer});
    // Inserted before "first" but dated after it, so id order and created_at order disagree and
    // the checks below can tell which one sorts the meanings.
    const qint64 second = insertMeaning(older, QStringLiteral("second"), {});
    const qint64 first = insertMeaning(older, QStringLiteral("first"), QStringLiteral("happy"));
    sql(QStringLiteral("UPDATE meanings SET created_at = 10 WHERE id = ?"), {first});
    sql(QStringLiteral("UPDATE meanings SET created_at = 20 WHERE id = ?"), {second});
    (void)insertMeaning(newer, QString(), QStringLiteral("like")); // a reaction alone is a memory

    auto all = dao().watchMemories();
    const QList<MemoryItem> items = current(*all);
    EXPECT_EQ(photoIds(items), (QList<qint64>{newer, older}));
    ASSERT_EQ(items[1].meanings.size(), 2);
    EXPECT_EQ(items[1].meanings[0].body, QStringLiteral("first"));
    EXPECT_EQ(items[1].latestMeaningOrNull()->body, QStringLiteral("second"));
    EXPECT_TRUE(items[1].hasMood(QStringLiteral("happy")));
    EXPECT_EQ(items[0].photo.publishState, WebPublishState::pending);
    EXPECT_FALSE(items[0].photo.detailLayout.has_value());

    // Unlike the watched list, this read keeps photos without meanings, hence three rows instead
    // of two.
    const QList<PhotoWithAllMeanings> raw = await(dao().fetchAllMemories());
    ASSERT_EQ(raw.size(), 3);
    EXPECT_EQ(raw[0].photo.id, bare); // newest created_at first
    EXPECT_TRUE(raw[0].meanings.isEmpty());
    EXPECT_EQ(raw[2].meanings.size(), 2);

    auto one = dao().watchMemory(bare);
    EXPECT_TRUE(current(*one)->meanings.isEmpty());
    // A missing id still gets an answer: the query has a value, and that value is an empty
    // optional.
    auto none = dao().watchMemory(999);
    EXPECT_FALSE(current(*none).has_value());

    auto latest = dao().watchLatestMemoryPreview();
    // Until now the reaction on the newer photo was the latest meaning, as its created_at is the
    // insertion time. This update puts "second" after it, so the preview must switch to the older
    // photo.
    sql(QStringLiteral("UPDATE meanings SET created_at = 4102444800 WHERE id = ?"), {second});
    EXPECT_EQ(current(*latest)->meaning.id, second);
    EXPECT_EQ(current(*latest)->photo.id, older);
}

// Builds the expected items from the full rows of fetchAllMemories and compares the watch queries
// with them, so a column that a watch query reads differently shows as a mismatch.
TEST_F(MemoryDaoTest, MemoryListsHoldWhatTheFullRowsSay)
{
    // Every column a memory shows, in each of its states, with ties in the order.
    sql(QStringLiteral(
        "INSERT INTO photos (id, client_photo_id, asset_id, local_path, remote_url, taken_at, title, width, height, "
        "rotation, relinked_at, sync_state, uploaded_at, web_selected, detail_layout, server_id, created_at) VALUES "
        "(1, 'c1', 'A1', NULL, 'https://x/1', 1700000000, 't', 4000, 3000, 90, 1700005000, 'synced', 1700001000, 1, "
        "'album', 7, 1700000100), "
        "(2, 'c2', NULL, '/b.jpg', NULL, NULL, NULL, NULL, NULL, 0, NULL, 'pending', NULL, 1, 'letter', NULL, "
        "1700000100), "
        "(3, 'c3', NULL, '/c.jpg', 'https://x/3', 1710000000, NULL, 0, 10, 270, NULL, 'pending', NULL, 0, 'odd', NULL, "
        "1700000050), "
        "(4, 'c4', NULL, '/bare.jpg', NULL, NULL, NULL, NULL, NULL, 0, NULL, 'pending', NULL, 0, NULL, NULL, "
        "1700000200)"));
    // On photo 1, meanings 1 and 2 share a created_at, while meaning 3 is 100 seconds earlier and
    // so comes first despite its larger id. Photo 4 gets no meaning at all.
    sql(QStringLiteral("INSERT INTO meanings (id, photo_id, client_memory_id, body, mood, created_at, updated_at, "
                       "sticky_color, server_id) VALUES "
                       "(1, 1, 'm1', '海', 'happy', 1700000300, 1700000900, 4294901760, 3), "
                       "(2, 1, 'm2', '', 'like', 1700000300, 1700000300, NULL, NULL), "
                       "(3, 1, 'm3', 'まえ', '', 1700000200, 1700000200, NULL, NULL), "
                       "(4, 2, 'm4', 'b', '', 1700000400, 1700000400, 0, NULL), "
                       "(5, 3, 'm5', 'c', 'calm', 1690000000, 1700000500, NULL, NULL)"));
    // Two lists are needed: watchMemories skips photo 4, which has the newest created_at but no
    // meaning, while watchMemory answers for it with an empty meaning list.
    QList<MemoryItem> expected;
    QList<MemoryItem> withBare;
    for (const PhotoWithAllMeanings& raw : await(dao().fetchAllMemories())) {
        MemoryItem item{memoryPhotoFrom(raw.photo), {}};
        for (const Meaning& m : raw.meanings)
            item.meanings.append(memoryMeaningFrom(m));
        withBare.append(item);
        if (!item.meanings.isEmpty())
            expected.append(item);
    }
    ASSERT_EQ(photoIds(expected), (QList<qint64>{2, 1, 3})); // created_at, ties by the larger id
    ASSERT_EQ(expected[1].meanings.size(), 3);
    EXPECT_EQ(expected[1].meanings[0].id, 3);

    auto all = dao().watchMemories();
    EXPECT_EQ(current(*all), expected);
    for (const MemoryItem& item : withBare) {
        auto one = dao().watchMemory(item.photo.id);
        EXPECT_EQ(current(*one), std::optional<MemoryItem>(item)) << item.photo.id;
    }
    // Photo 3 was also created in November 2023, but its taken_at, 1710000000, lies in March 2024.
    // A taken_at outranks created_at, so the photo stays out.
    auto november = dao().watchMemoriesByMonth(2023, 11); // photo 1 by taken_at, photo 2 by created_at
    EXPECT_EQ(current(*november), (QList<MemoryItem>{expected[0], expected[1]}));
}

TEST_F(MemoryDaoTest, MonthIsHalfOpenAndFallsBackToCreation)
{
    const qint64 leap = insertPhoto({}, QStringLiteral("/leap.jpg"));
    const qint64 march = insertPhoto({}, QStringLiteral("/march.jpg"));
    const qint64 undated = insertPhoto({}, QStringLiteral("/undated.jpg"));
    // Taken in the last minute of February but created in May: it belongs to February only if
    // taken_at decides.
    sql(QStringLiteral("UPDATE photos SET taken_at = ?, created_at = ? WHERE id = ?"),
        {secs(2024, 2, 29, 23, 59), secs(2024, 5, 1), leap});
    // Exactly the first instant of March, which is the excluded upper bound of February.
    sql(QStringLiteral("UPDATE photos SET taken_at = ? WHERE id = ?"), {secs(2024, 3, 1), march});
    sql(QStringLiteral("UPDATE photos SET taken_at = NULL, created_at = ? WHERE id = ?"), {secs(2024, 2, 10), undated});
    for (qint64 id : {leap, march, undated})
        (void)insertMeaning(id, QStringLiteral("w"), {});

    auto february = dao().watchMemoriesByMonth(2024, 2);
    EXPECT_EQ(photoIds(current(*february)), (QList<qint64>{leap, undated})); // created_at order, newest first
    // The call itself throws, so a bad month is refused before the caller gets a query to watch.
    EXPECT_THROW((void)dao().watchMemoriesByMonth(2024, 0), ArgumentError);
}

TEST_F(MemoryDaoTest, ResetClearsEverySyncTrace)
{
    const qint64 id = insertPhoto({}, QStringLiteral("/a.jpg"));
    (void)insertMeaning(id, QStringLiteral("w"), {});
    // A remote URL, the synced state and the web selection together make the photo read as
    // published, which the first check confirms before the reset.
    sql(QStringLiteral("UPDATE photos SET server_id = 1, remote_url = 'https://x', sync_state = 'synced', uploaded_at "
                       "= 5, web_selected = 1"));
    sql(QStringLiteral("UPDATE meanings SET server_id = 2"));
    sql(QStringLiteral(
        "INSERT INTO custom_books (client_book_id, title, web_selected, server_id) VALUES ('b', 't', 1, 3)"));
    auto all = dao().watchMemories();
    EXPECT_EQ(current(*all)[0].photo.publishState, WebPublishState::published);
    await(dao().resetAllSyncRecords());
    // This also shows that web_selected was cleared: a photo still selected but without a remote
    // URL would read as pending.
    EXPECT_EQ(current(*all)[0].photo.publishState, WebPublishState::notSelected);
    // Counting 1 rather than 0 shows both that the columns were cleared and that the row survived.
    // The same goes for the two counts below.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM photos WHERE server_id IS NULL AND remote_url IS NULL AND "
                                    "sync_state = 'pending' AND uploaded_at IS NULL")),
        1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM meanings WHERE server_id IS NULL")), 1);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM custom_books WHERE web_selected = 0 AND server_id IS NULL")), 1);
}

TEST(MemoryModels, OrderAspectAndCover)
{
    MemoryItem a;
    a.photo.id = 1;
    a.photo.takenAt = QDateTime::fromSecsSinceEpoch(100);
    MemoryItem b;
    b.photo.id = 2;
    b.photo.createdAt = QDateTime::fromSecsSinceEpoch(100); // same effective date, larger id
    // Its created_at of 900 is the latest of all, but the taken_at of 50 takes precedence, so it
    // sorts last.
    MemoryItem c;
    c.photo.id = 3;
    c.photo.takenAt = QDateTime::fromSecsSinceEpoch(50);
    c.photo.createdAt = QDateTime::fromSecsSinceEpoch(900);
    QList<MemoryItem> items{c, a, b};
    std::sort(items.begin(), items.end(), compareMemoryItemDesc);
    EXPECT_EQ((QList<qint64>{items[0].photo.id, items[1].photo.id, items[2].photo.id}), (QList<qint64>{2, 1, 3}));

    MemoryPhoto photo;
    EXPECT_FALSE(photo.effectiveAspectRatio().has_value());
    photo.width = 4000;
    photo.height = 3000;
    // A quarter turn swaps the sides: 4000 x 3000 is shown as 3000 x 4000, and 3000 / 4000 = 0.75.
    // Without a width and height there is no ratio.
    photo.rotation = 90;
    EXPECT_DOUBLE_EQ(*photo.effectiveAspectRatio(), 0.75);

    // The cover is the memory with the given photo id, or else the first in the list: 42 matches
    // nothing and gives c. An empty list has no cover.
    EXPECT_FALSE(resolveCustomBookCover(1, {}).has_value());
    EXPECT_EQ(resolveCustomBookCover(1, {c, a})->photo.id, 1);
    EXPECT_EQ(resolveCustomBookCover(42, {c, a})->photo.id, 3);
    // An unselected photo is notSelected even when uploaded and synced, and a synced one without a
    // remote URL is still pending.
    EXPECT_EQ(webPublishStateOf(QStringLiteral("u"), QStringLiteral("synced"), false), WebPublishState::notSelected);
    EXPECT_EQ(webPublishStateOf(std::nullopt, QStringLiteral("synced"), true), WebPublishState::pending);
}

class CustomBookDaoTest : public MemoryDaoTest {
protected:
    CustomBookDao& books() { return m_db->customBookDao(); }
};

TEST_F(CustomBookDaoTest, BooksKeepMembershipOrderAndMoveToTheFrontWhenTouched)
{
    const qint64 p1 = insertPhoto({}, QStringLiteral("/1.jpg"));
    const qint64 p2 = insertPhoto({}, QStringLiteral("/2.jpg"));
    auto list = books().watchBooks();
    const qint64 first = await(books().createBook(p1, QStringLiteral("旅")));
    const qint64 second = await(books().createBook(p2, QStringLiteral("家")));
    // Levels both books at an old time, so the first check sees a pure tie and any later touch is
    // certain to move a book to the front.
    sql(QStringLiteral("UPDATE custom_books SET updated_at = 100"));
    EXPECT_EQ(current(*list).at(0).id, second); // tie: larger id first

    await(books().addPhoto(first, p2));
    await(books().addPhoto(first, p2)); // once only, but still touched
    QList<CustomBookRecord> records = current(*list);
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].id, first);
    EXPECT_EQ(records[0].photoIds, (QList<qint64>{p1, p2}));
    EXPECT_EQ(QUuid::fromString(records[0].clientBookId).version(), QUuid::Random);

    // Spaces around a title are stored as given, but a title of nothing but spaces is refused.
    await(books().renameBook(first, QStringLiteral("  新しい旅 ")));
    EXPECT_EQ(current(*list).at(0).title, QStringLiteral("  新しい旅 "));
    EXPECT_THROW(await(books().renameBook(first, QStringLiteral("  "))), ArgumentError);

    // No photo has the id 9999, so both calls must fail in the database.
    EXPECT_THROW(await(books().createBook(9999, QStringLiteral("x"))), SqlError);
    EXPECT_THROW(await(books().addPhoto(first, 9999)), SqlError);
    EXPECT_EQ(current(*list).size(), 2); // the failed create left no book

    await(books().deleteBook(second));
    EXPECT_EQ(current(*list).size(), 1);
    // Deleting a book must take its membership rows with it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM custom_book_photos WHERE book_id = ?"), {second}), 0);
}

TEST_F(CustomBookDaoTest, BookMemoriesAndCover)
{
    const qint64 p1 = insertPhoto({}, QStringLiteral("/1.jpg"));
    const qint64 p2 = insertPhoto({}, QStringLiteral("/2.jpg"));
    const qint64 silent = insertPhoto({}, QStringLiteral("/3.jpg"));
    // Gives the photos distinct dates in id order, so newest first means p2 before p1.
    sql(QStringLiteral("UPDATE photos SET taken_at = id * 1000"));
    (void)insertMeaning(p1, QString(), QStringLiteral("like")); // reaction only: still a memory
    (void)insertMeaning(p2, QStringLiteral("w"), {});
    // The book's only photo has no meaning, so the book exists while its memories and cover are
    // empty. That differs from an unknown book id, which gives no value at all.
    const qint64 book = await(books().createBook(silent, QStringLiteral("b")));

    auto view = books().watchBookMemories(book);
    std::optional<CustomBook> value = current(*view);
    ASSERT_TRUE(value.has_value());
    EXPECT_TRUE(value->memories.isEmpty());
    EXPECT_FALSE(value->cover.has_value());

    await(books().addPhoto(book, p1));
    await(books().addPhoto(book, p2));
    // p1 comes second in the list, so seeing it as the cover proves that the stored id was used
    // and not the fallback to the first memory.
    await(books().setCover(book, p1));
    value = current(*view);
    EXPECT_EQ(photoIds(value->memories), (QList<qint64>{p2, p1}));
    EXPECT_EQ(value->cover->photo.id, p1);

    await(books().removePhoto(book, p1)); // cover id stays; cover becomes the first memory
    EXPECT_EQ(scalar(QStringLiteral("SELECT cover_photo_id FROM custom_books WHERE id = ?"), {book}), p1);
    EXPECT_EQ(current(*view)->cover->photo.id, p2);

    auto gone = books().watchBookMemories(4242);
    EXPECT_FALSE(current(*gone).has_value());
}

} // namespace
