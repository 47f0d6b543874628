/*
 * Tests the book of pages behind the memory detail view and the actions its pages offer.
 * DetailBookModel takes a location, loads the pages that belong to it and then follows the
 * database, so a test sets the location, waits for the status to leave Loading, changes the store
 * and waits again. DetailBookActions writes to the store or the layout preference, and the model
 * picks the change up from there rather than from the action. Relinking is tested on the actions
 * alone, with fakes for the file picker, the relinker and the access grants.
 */
#include "core/config/detail_layout_preference.h"
#include "core/database/daos/photo_dao.h"
#include "core/database/sql_connection.h"
#include "core/photo/photo_relinker.h"
#include "features/memory_detail/data/detail_book_actions.h"
#include "features/memory_detail/presentation/detail_book_model.h"
#include "support/database_fixture.h"
#include "support/fake_platform.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::await;

class DetailBookModelTest : public testing::DatabaseTest {
protected:
    // A photo taken on that day of March 2026 (local time) with one meaning.
    qint64 seed(int day, const QString& body = QStringLiteral("海"), const QString& mood = QString())
    {
        // The path is built from the day, so photos seeded for different days get different paths.
        const qint64 photo = insertPhoto(QString(), QStringLiteral("/gone/%1.jpg").arg(day));
        // Times are stored as epoch seconds. Local noon keeps the photo well inside its day and
        // month.
        sql(QStringLiteral("UPDATE photos SET taken_at = ?, width = 400, height = 300 WHERE id = ?"),
            {QDateTime(QDate(2026, 3, day), QTime(12, 0)).toSecsSinceEpoch(), photo});
        (void)insertMeaning(photo, body, mood);
        return photo;
    }
    // Returns for any status but Loading, including NotFound and Failed, so the caller has to
    // check which one it got.
    static void ready(DetailBookModel& model)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return model.status() != DetailBookModel::Loading; }, 10000));
    }
    // Lists the photos in page order, read through pageAt and not through the item model's roles.
    static QList<qint64> photoIds(const DetailBookModel& model)
    {
        QList<qint64> ids;
        for (int i = 0; i < model.count(); ++i)
            ids.append(model.pageAt(i).photoId);
        return ids;
    }
};

TEST_F(DetailBookModelTest, MonthBookFollowsTheStoreWithoutLosingItsRows)
{
    const qint64 first = seed(1);
    const qint64 second = seed(2);
    const qint64 third = seed(3);
    DetailBookModel model(m_db.get(), nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A location with just the photo id opens the month that photo was taken in.
    model.setLocation(QStringLiteral("/memories/%1").arg(second));
    ready(model);
    ASSERT_EQ(model.status(), DetailBookModel::Ready);
    // Newest first: days 3, 2, 1. The opened photo of day 2 therefore sits at index 1.
    EXPECT_EQ(photoIds(model), (QList<qint64>{third, second, first}));
    EXPECT_EQ(model.initialIndex(), 1);
    EXPECT_EQ(model.monthTitle(), QStringLiteral("2026年3月"));
    EXPECT_EQ(model.pageAt(1).index, 1);
    EXPECT_EQ(model.pageAt(1).count, 3);

    // Created after the first load, so the spies count only what later store changes cause.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    // A meaning added to the open page arrives in place.
    (void)insertMeaning(second, QStringLiteral("続き"), QStringLiteral("calm"));
    // The live query delivers after insertMeaning has returned, hence the wait. Row 1 keeps its
    // place, so it can be read on every pass.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.pageAt(1).meaningCount() == 2; }, 10000));
    EXPECT_EQ(model.pageAt(1).meanings[1].text, QStringLiteral("続き"));

    // A memory deleted elsewhere in the month goes as one row.
    sql(QStringLiteral("DELETE FROM meanings WHERE photo_id = ?"), {third});
    sql(QStringLiteral("DELETE FROM photos WHERE id = ?"), {third});
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.count() == 2; }, 10000));
    EXPECT_EQ(photoIds(model), (QList<qint64>{second, first}));
    // Pages that stay need new totals as well: this one said 3 before the removal.
    EXPECT_EQ(model.pageAt(0).count, 2);

    // A new memory of the month comes in as one row.
    const qint64 fourth = seed(4);
    // Seeding takes several writes, but the page must come in as a single inserted row, on top
    // because day 4 is the newest.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.count() == 3; }, 10000));
    EXPECT_EQ(photoIds(model), (QList<qint64>{fourth, second, first}));
    // A reset would make a view drop its place in the book, so each change has to arrive as row or
    // data notices.
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(model.initialIndex(), 1) << "the first page stays what the book opened at";

    // The open photo's memory gone: not found.
    sql(QStringLiteral("DELETE FROM meanings WHERE photo_id = ?"), {second});
    sql(QStringLiteral("DELETE FROM photos WHERE id = ?"), {second});
    // Two other memories are still in the month; the open photo alone decides that the book is
    // gone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.status() == DetailBookModel::NotFound; }, 10000));
}

// One store change that both takes pages out and brings others in, then one
// that reorders what stays: the rows must match the pages after each (the
// tester aborts on any notice that does not fit the rows).
TEST_F(DetailBookModelTest, MixedChangesKeepRowsAndNoticesInStep)
{
    const qint64 open = seed(10);
    const qint64 leaving = seed(12);
    const qint64 staying = seed(14);
    const qint64 arriving = seed(20);
    const qint64 later = seed(21);
    // Local noon in 2026 again, but with a free choice of month, to move photos in and out of the
    // March book.
    const auto takenAt
        = [](int month, int day) { return QDateTime(QDate(2026, month, day), QTime(12, 0)).toSecsSinceEpoch(); };
    // Both start in April, so the March book opens with three pages: days 14, 12 and 10.
    for (const qint64 photo : {arriving, later})
        sql(QStringLiteral("UPDATE photos SET taken_at = ? WHERE id = ?"), {takenAt(4, 20), photo});
    DetailBookModel model(m_db.get(), nullptr);
    // Attached before setLocation, so the first load is checked too.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setLocation(QStringLiteral("/memories/%1").arg(open));
    ready(model);
    ASSERT_EQ(photoIds(model), (QList<qint64>{staying, leaving, open}));

    // One store change and the page order it must lead to. Each step builds on the dates left by
    // the one before, so their order matters.
    struct Step {
        const char* what = nullptr;
        QList<std::pair<qint64, qint64>> takenAt; // photo, new time
        QList<qint64> pages;
    };
    // By day of March the pages go from 14, 12, 10 to 14, 11, 10, then to 11, 10, 2, and at last
    // to 30, 11, 10, 2, 1.
    const Step steps[] = {
        {"one leaves for April as another comes from it", {{leaving, takenAt(4, 1)}, {arriving, takenAt(3, 11)}},
            {staying, arriving, open}},
        {"the pages that stay change order", {{staying, takenAt(3, 2)}}, {arriving, open, staying}},
        {"two come in at both ends", {{leaving, takenAt(3, 30)}, {later, takenAt(3, 1)}},
            {leaving, arriving, open, staying, later}},
    };
    for (const Step& step : steps) {
        QString cases;
        QStringList ids;
        // Builds one WHEN branch and one id per moved photo. The CASE has no ELSE, so the id list
        // in WHERE is what keeps the other photos from getting a NULL time.
        for (const auto& [photo, time] : step.takenAt) {
            cases += QStringLiteral(" WHEN %1 THEN %2").arg(photo).arg(time);
            ids << QString::number(photo);
        }
        // One statement, so the book hears one change.
        sql(QStringLiteral("UPDATE photos SET taken_at = CASE id%1 END WHERE id IN (%2)").arg(cases, ids.join(',')));
        ASSERT_TRUE(QTest::qWaitFor([&] { return photoIds(model) == step.pages; }, 10000)) << step.what;
        EXPECT_EQ(model.rowCount(), step.pages.size()) << step.what;
        // Reads the same pages through the roles a view uses, so rows and pageAt cannot drift
        // apart unnoticed.
        for (int row = 0; row < model.rowCount(); ++row)
            EXPECT_EQ(model.data(model.index(row), DetailBookModel::PhotoIdRole).toLongLong(), step.pages[row])
                << step.what;
    }
}

TEST_F(DetailBookModelTest, UnknownPhotosAndBadLocationsAreNotFound)
{
    (void)seed(1);
    // In turn: an id without a photo, the same with a book, a mood word that does not exist, and a
    // real mood that the seeded memory lacks, since its mood is empty.
    for (const QString& location : {QStringLiteral("/memories/999"), QStringLiteral("/memories/999?book=4"),
             QStringLiteral("/memories/1?scope=mood&mood=nope"), QStringLiteral("/memories/1?scope=mood&mood=calm")}) {
        DetailBookModel model(m_db.get(), nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.setLocation(location);
        ready(model);
        EXPECT_EQ(model.status(), DetailBookModel::NotFound) << location.toStdString();
        EXPECT_EQ(model.count(), 0);
    }
}

TEST_F(DetailBookModelTest, AFailedReadIsAnErrorUntilARetrySucceeds)
{
    const qint64 photo = seed(1);
    // With the table renamed, the model's query fails as a real SQL error, which must show as
    // Failed and not as NotFound.
    sql(QStringLiteral("ALTER TABLE meanings RENAME TO meanings_away"));
    DetailBookModel model(m_db.get(), nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setLocation(QStringLiteral("/memories/%1").arg(photo));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.status() == DetailBookModel::Failed; }, 10000));
    EXPECT_FALSE(model.errorMessage().isEmpty());

    sql(QStringLiteral("ALTER TABLE meanings_away RENAME TO meanings"));
    // The same location is read again; the test does not set it anew.
    model.retry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.status() == DetailBookModel::Ready; }, 10000));
    EXPECT_EQ(model.count(), 1);
}

TEST_F(DetailBookModelTest, PagesOpenInTheirOwnLookElseTheDefaultElseLetter)
{
    const qint64 own = seed(1);
    const qint64 plain = seed(2);
    // Only this photo gets a look of its own. It matters most in the album case, where the page
    // must stay "letter" against the default.
    await(m_db->photoDao().setDetailLayout(own, DetailLayout::letter));
    testing::CallLog log;
    struct Case {
        QVariant stored;
        const char* plainLayout;
    };
    // The third value is no known layout and the fourth means nothing is stored; both fall back to
    // "letter".
    for (const Case& c : {Case{QStringLiteral("album"), "album"}, Case{QStringLiteral("letter"), "letter"},
             Case{QStringLiteral("scroll"), "letter"}, Case{QVariant(), "letter"}}) {
        testing::FakePreferences preferences(&log);
        // An invalid QVariant leaves the key out altogether, which differs from storing an empty
        // value.
        if (c.stored.isValid())
            preferences.values.insert(QString::fromLatin1(DetailLayoutPreference::kKey), c.stored);
        DetailLayoutPreference preference(&preferences);
        DetailBookModel model(m_db.get(), &preference);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.setLocation(QStringLiteral("/memories/%1").arg(plain));
        ready(model);
        ASSERT_EQ(model.count(), 2);
        // Looked up by photo because rows run newest first: the plain photo of day 2 is row 0, the
        // other row 1.
        EXPECT_EQ(model.pageAt(model.indexOfPhoto(plain)).layout, QString::fromLatin1(c.plainLayout));
        EXPECT_EQ(model.pageAt(model.indexOfPhoto(own)).layout, QStringLiteral("letter"));
    }
}

TEST_F(DetailBookModelTest, DefaultLayoutChangesOnlyWhenStored)
{
    const qint64 photo = seed(1);
    testing::CallLog log;
    testing::FakePreferences preferences(&log);
    DetailLayoutPreference preference(&preferences);
    DetailBookModel model(m_db.get(), &preference);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setLocation(QStringLiteral("/memories/%1").arg(photo));
    ready(model);
    // Model and actions share one preference object, and through it the new default reaches the
    // open pages.
    DetailBookActions actions(m_db.get(), &preference);

    await(actions.setDefaultLayoutTask(QStringLiteral("album")));
    // Read without waiting: once the task is done, the page already shows the new default.
    EXPECT_EQ(model.pageAt(0).layout, QStringLiteral("album"));
    EXPECT_EQ(preferences.values.value(QString::fromLatin1(DetailLayoutPreference::kKey)), QStringLiteral("album"));

    preferences.failing = true;
    // The store refuses the write, so the task throws and the page keeps "album" instead of
    // showing a choice that was not saved.
    EXPECT_THROW(await(actions.setDefaultLayoutTask(QStringLiteral("letter"))), std::exception);
    EXPECT_EQ(model.pageAt(0).layout, QStringLiteral("album"));
}

TEST_F(DetailBookModelTest, PageWritesReachTheStore)
{
    const qint64 photo = seed(7);
    DetailBookModel model(m_db.get(), nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setLocation(QStringLiteral("/memories/%1").arg(photo));
    ready(model);
    DetailBookActions actions(m_db.get(), nullptr);

    // Each turn adds 90 degrees and wraps at 360: 90, 180, 270, 0, 90. The fifth turn shows that
    // rotation goes on after the wrap.
    for (int turn = 1; turn <= 5; ++turn) {
        await(actions.rotatePhotoTask(photo));
        EXPECT_EQ(scalar(QStringLiteral("SELECT rotation FROM photos WHERE id = ?"), {photo}), (turn * 90) % 360);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.pageAt(0).photo.rotation == 90; }, 10000));

    await(actions.setDetailLayoutTask(photo, QStringLiteral("album")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.pageAt(0).layout == QStringLiteral("album"); }, 10000));
    // An unknown layout name is refused with an exception, whereas the same name found as a stored
    // default only falls back to "letter".
    EXPECT_THROW(await(actions.setDetailLayoutTask(photo, QStringLiteral("scroll"))), std::exception);

    // Year and month come from the page itself and must be the 2026 and 3 that the query below
    // looks for.
    await(actions.setCoverPhotoTask(photo, model.yearOfPage(0), model.monthOfPage(0)));
    EXPECT_EQ(scalar(QStringLiteral("SELECT cover_photo_id FROM monthly_book_preferences WHERE year = 2026 AND "
                                    "month = 3")),
        photo);

    const qint64 meaning = model.pageAt(0).meanings[0].id;
    // The colour is a 32-bit value with alpha in the top byte, so it is compared through fromRgba,
    // which keeps the alpha.
    await(actions.setMeaningStickyColorTask(meaning, 0xFFE0ECF8));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return model.pageAt(0).meanings[0].stickyColor == QColor::fromRgba(0xFFE0ECF8); }, 10000));

    // The highlight is set on the model itself and shows at once, without a wait; 0 clears it.
    model.setHighlightedMeaningId(meaning);
    EXPECT_TRUE(model.pageAt(0).meanings[0].highlighted);
    model.setHighlightedMeaningId(0);
    EXPECT_FALSE(model.pageAt(0).meanings[0].highlighted);
}

// Stands in for the real relinker: it notes each call as "old new id" and returns whatever outcome
// the test has set, without touching files or the database.
class ScriptedRelinker : public PhotoRelinker {
public:
    RelinkOneOutcome answer = RelinkOneOutcome::linked;
    QStringList calls;
    QCoro::Task<RelinkOneOutcome> relinkOne(QString oldPath, QString newPath, qint64 photoId) override
    {
        calls << QStringLiteral("%1 %2 %3").arg(oldPath, newPath).arg(photoId);
        co_return answer;
    }
};

// Relinking to a file: cancelled does nothing, each outcome comes back, and
// without a relinker the choice ends in the general failure.
TEST_F(DetailBookModelTest, RelinkingToAFileReportsEachOutcome)
{
    testing::CallLog log;
    testing::FakeFilePicker picker(&log);
    ScriptedRelinker relinker;
    DetailBookActions actions(m_db.get(), nullptr);
    actions.setRelinking(&picker, &relinker);

    // The picker has no answer yet, which counts as a cancelled choice: the result is nullopt and
    // the relinker is not asked.
    EXPECT_EQ(await(actions.relinkToFileTask(4, QStringLiteral("/old.jpg"))), std::nullopt);
    EXPECT_TRUE(relinker.calls.isEmpty());

    picker.fileAnswer = QStringLiteral("/new.jpg");
    // Success and failures alike must come back unchanged from the relinker.
    for (const RelinkOneOutcome outcome : {RelinkOneOutcome::linked, RelinkOneOutcome::destinationTaken,
             RelinkOneOutcome::sourceMoved, RelinkOneOutcome::noDestination}) {
        relinker.answer = outcome;
        EXPECT_EQ(await(actions.relinkToFileTask(4, QStringLiteral("/old.jpg"))), outcome);
    }
    // Checks that old path, chosen path and photo id arrive in the right places.
    EXPECT_EQ(relinker.calls.first(), QStringLiteral("/old.jpg /new.jpg 4"));

    actions.setRelinking(&picker, nullptr);
    // The picker still answers with a file, so this is a failure and not a cancelled choice, which
    // would give nullopt.
    EXPECT_EQ(await(actions.relinkToFileTask(4, QStringLiteral("/old.jpg"))), RelinkOneOutcome::noDestination);
}

// The file a page was relinked to stays readable after a restart, like a
// file chosen anywhere else; a choice that did not link keeps no grant.
TEST_F(DetailBookModelTest, RelinkingToAFileKeepsAccessToIt)
{
    // The fakes share one log, so the grants can be counted from the calls noted there.
    testing::CallLog log;
    testing::FakeFilePicker picker(&log);
    testing::FakePersistentAccess access(&log);
    testing::FakePreferences preferences(&log);
    ScriptedRelinker relinker;
    DetailBookActions actions(m_db.get(), nullptr);
    actions.setRelinking(&picker, &relinker, &access, &preferences);
    picker.fileAnswer = QStringLiteral("/taken.jpg");
    relinker.answer = RelinkOneOutcome::destinationTaken;
    await(actions.relinkToFileTask(4, QStringLiteral("/old.jpg")));
    // Tried before the successful relink, with a path of its own, so each count belongs to one
    // attempt.
    EXPECT_EQ(log.calls.count(QStringLiteral("grant.create /taken.jpg")), 0);

    picker.fileAnswer = QStringLiteral("/new.jpg");
    relinker.answer = RelinkOneOutcome::linked;
    EXPECT_EQ(await(actions.relinkToFileTask(4, QStringLiteral("/old.jpg"))), RelinkOneOutcome::linked);
    // Exactly one grant for the linked file: none would lose access to it, and two would mean it
    // was taken twice.
    EXPECT_EQ(log.calls.count(QStringLiteral("grant.create /new.jpg")), 1);
}

} // namespace
} // namespace velmora
