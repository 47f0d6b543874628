#include "core/photo/photo_relinker.h"
#include "core/reading/custom_book_actions.h"
#include "features/memory_detail/presentation/detail_book_model.h"
#include "features/memory_detail/presentation/detail_page_actions.h"
#include "support/database_fixture.h"
#include "support/fake_platform.h"

#include <QCoroQml>
#include <QQmlEngine>
#include <QTest>
#include <gtest/gtest.h>

// Declared outside the namespace, since inside it the name would mean a different function and
// fail to link.
void qml_register_types_Velmora();

namespace velmora {

// Failed expectations name the outcome.
static void PrintTo(const DetailActionOutcome& o, std::ostream* out)
{
    *out << "{ok " << o.ok << ", \"" << o.message.toStdString() << "\", isError " << o.isError << ", closeBook "
         << o.closeBook << "}";
}

namespace {

using testing::await;

// Shared set-up: rows for photos and books, a loaded model, and a way to make the database refuse
// a write.
class DetailPageActionsTest : public testing::DatabaseTest {
protected:
    // A photo taken on that day of March 2026 (local time) with one meaning.
    qint64 seed(int day, const QString& mood = QString())
    {
        const qint64 photo = insertPhoto(QString(), QStringLiteral("/gone/%1.jpg").arg(day));
        // Noon keeps the photo well inside its day, and the year and month are the ones the cover
        // queries look for.
        sql(QStringLiteral("UPDATE photos SET taken_at = ?, width = 400, height = 300 WHERE id = ?"),
            {QDateTime(QDate(2026, 3, day), QTime(12, 0)).toSecsSinceEpoch(), photo});
        (void)insertMeaning(photo, QStringLiteral("海"), mood);
        return photo;
    }
    // A hand-made book titled "旅" holding the photos.
    qint64 book(const QList<qint64>& photos)
    {
        // The list must not be empty: the book is created with its first photo, and the rest are
        // added one by one in the given order.
        CustomBookActions writes(m_db.get());
        const qint64 id = await(writes.createBookTask(photos.first(), QStringLiteral("旅")));
        for (qint64 photo : photos.mid(1))
            await(writes.addPhotoTask(id, photo));
        return id;
    }
    std::unique_ptr<DetailBookModel> open(const QString& location)
    {
        auto model = std::make_unique<DetailBookModel>(m_db.get(), nullptr);
        model->setLocation(location);
        // Loading finishes through the event loop, so this keeps it running, for at most ten
        // seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return model->status() != DetailBookModel::Loading; }, 10000));
        // Reports a book that did not open but still returns the model, so callers check counts or
        // pages where they depend on them.
        EXPECT_EQ(model->status(), DetailBookModel::Ready) << location.toStdString();
        return model;
    }
    qint64 links(qint64 bookId)
    {
        return scalar(QStringLiteral("SELECT count(*) FROM custom_book_photos WHERE book_id = ?"), {bookId});
    }
    // Every write of that kind to the table fails in the store itself.
    void refuse(const char* event, const char* table)
    {
        // Table and event names cannot be bound as values, so they are put into the text. The
        // trigger's name is built from both, as in refuse_DELETE_custom_book_photos, and tests
        // drop it by that name. It fires for each affected row, so a statement that touches no row
        // is not refused.
        sql(QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(QLatin1String(event), QLatin1String(table)));
    }
};

// Note the order: isError comes before ok, so a failure reads true, false and a success false,
// true.
DetailActionOutcome said(const QString& message, bool isError, bool ok, bool closeBook = false)
{
    DetailActionOutcome outcome;
    outcome.ok = ok;
    outcome.message = message;
    outcome.isError = isError;
    outcome.closeBook = closeBook;
    return outcome;
}

// Taking pages out of a hand-made book names it, closes the book after its
// last page, and a failed write says so and keeps the page.
TEST_F(DetailPageActionsTest, RemovingFromAHandMadeBookClosesItAfterTheLastPage)
{
    const qint64 first = seed(1);
    const qint64 second = seed(2);
    const qint64 id = book({first, second});
    // Opens at the first photo while the second is the one removed first, so the removed page need
    // not be the open one.
    auto model = open(QStringLiteral("/memories/%1?book=%2").arg(first).arg(id));
    ASSERT_EQ(model->count(), 2);
    DetailPageActions actions(m_db.get(), nullptr);
    actions.setBook(model.get());

    // A refused delete must leave both rows in place and give the error words, without asking to
    // close the book.
    refuse("DELETE", "custom_book_photos");
    EXPECT_EQ(await(actions.removeFromBookTask(second)),
        said(QStringLiteral("本から外せませんでした。もう一度お試しください。"), true, false));
    EXPECT_EQ(links(id), 2);
    // Lets the same removal succeed on the second try.
    sql(QStringLiteral("DROP TRIGGER refuse_DELETE_custom_book_photos"));

    // One page is left, so closeBook stays false.
    EXPECT_EQ(await(actions.removeFromBookTask(second)), said(QStringLiteral("「旅」から外しました"), false, true));
    EXPECT_EQ(links(id), 1);
    // The row is gone already, but the model hears of it later. Waiting here makes sure it holds
    // one page when the last removal starts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->count() == 1; }, 10000));

    EXPECT_EQ(
        await(actions.removeFromBookTask(first)), said(QStringLiteral("「旅」から外しました"), false, true, true));
    EXPECT_EQ(links(id), 0);
}

// Outside a hand-made book there is nothing to take a page out of.
TEST_F(DetailPageActionsTest, RemovingOutsideAHandMadeBookDoesNothing)
{
    const qint64 photo = seed(1, QStringLiteral("calm"));
    // The photo does belong to a hand-made book, so a removal that ignored which book is open
    // would be noticed in the final count.
    const qint64 id = book({photo});
    DetailPageActions actions(m_db.get(), nullptr);
    EXPECT_EQ(await(actions.removeFromBookTask(photo)), DetailActionOutcome::quiet(false)) << "no book open";
    for (const QString& location :
        {QStringLiteral("/memories/%1"), QStringLiteral("/memories/%1?scope=mood&mood=calm")}) {
        auto model = open(location.arg(photo));
        actions.setBook(model.get());
        EXPECT_EQ(await(actions.removeFromBookTask(photo)), DetailActionOutcome::quiet(false))
            << location.toStdString();
    }
    EXPECT_EQ(links(id), 1);
}

// The cover goes to the hand-made book or to the page's month; a mood book
// has none. A refused write is an error and changes no cover.
TEST_F(DetailPageActionsTest, CoverFollowsTheKindOfBook)
{
    const qint64 photo = seed(9, QStringLiteral("calm"));
    const qint64 other = seed(10);
    // The other photo goes first, so that the photo under test is not the book's cover from the
    // start.
    const qint64 id = book({other, photo});
    const QString monthCover = QStringLiteral("SELECT cover_photo_id FROM monthly_book_preferences WHERE year = 2026 "
                                              "AND month = 3");
    const QString bookCover = QStringLiteral("SELECT cover_photo_id FROM custom_books WHERE id = ?");
    const DetailActionOutcome updated = said(QStringLiteral("表紙を更新しました"), false, true);
    const DetailActionOutcome failed
        = said(QStringLiteral("表紙にできませんでした。もう一度お試しください。"), true, false);
    const qint64 before = scalar(bookCover, {id});
    // If the cover were already this photo, the later checks could not show that it changed.
    ASSERT_NE(before, photo);
    DetailPageActions actions(m_db.get(), nullptr);

    auto mood = open(QStringLiteral("/memories/%1?scope=mood&mood=calm").arg(photo));
    actions.setBook(mood.get());
    EXPECT_EQ(await(actions.setAsCoverTask(photo)), DetailActionOutcome::quiet(false));
    // No preference for March 2026 has been written yet, and the query then yields -1.
    EXPECT_EQ(scalar(monthCover), -1);
    EXPECT_EQ(scalar(bookCover, {id}), before);

    auto month = open(QStringLiteral("/memories/%1").arg(photo));
    actions.setBook(month.get());
    // The month has no row yet, so its first cover arrives as an insert, which is the write to
    // refuse.
    refuse("INSERT", "monthly_book_preferences");
    EXPECT_EQ(await(actions.setAsCoverTask(photo)), failed);
    EXPECT_EQ(scalar(monthCover), -1);
    sql(QStringLiteral("DROP TRIGGER refuse_INSERT_monthly_book_preferences"));
    EXPECT_EQ(await(actions.setAsCoverTask(photo)), updated);
    EXPECT_EQ(scalar(monthCover), photo);
    // Setting the month's cover leaves the hand-made book's cover alone, although the photo is in
    // both.
    EXPECT_EQ(scalar(bookCover, {id}), before);

    auto handMade = open(QStringLiteral("/memories/%1?book=%2").arg(photo).arg(id));
    actions.setBook(handMade.get());
    // The book's row already exists, so here the cover change is an update.
    refuse("UPDATE", "custom_books");
    EXPECT_EQ(await(actions.setAsCoverTask(photo)), failed);
    EXPECT_EQ(scalar(bookCover, {id}), before);
    sql(QStringLiteral("DROP TRIGGER refuse_UPDATE_custom_books"));
    EXPECT_EQ(await(actions.setAsCoverTask(photo)), updated);
    EXPECT_EQ(scalar(bookCover, {id}), photo);
}

// Stands in for the real relinker: it ignores paths and id and returns whatever answer was set
// before the call.
class ScriptedPageRelinker : public PhotoRelinker {
public:
    RelinkOneOutcome answer = RelinkOneOutcome::linked;
    QCoro::Task<RelinkOneOutcome> relinkOne(QString, QString, qint64) override { co_return answer; }
};

// Relinking to a file: cancelled shows nothing, each outcome has its words,
// and a relink that cannot even start ends in the general failure.
TEST_F(DetailPageActionsTest, RelinkingToAFileTellsEachOutcome)
{
    testing::CallLog log;
    testing::FakeFilePicker picker(&log);
    ScriptedPageRelinker relinker;
    DetailPageActions actions(m_db.get(), nullptr);
    const QString failure = QStringLiteral("うまく繋げませんでした。");
    // Without setRelinking there is nothing to ask for a file, and the general failure is the
    // result.
    EXPECT_EQ(await(actions.relinkToFileTask(4, QStringLiteral("/old.jpg"))), said(failure, true, false))
        << "no file picker";

    actions.setRelinking(&picker, &relinker);
    // The picker has no file to give yet, which counts as cancelling. Had the relinker been asked,
    // its default answer of linked would have brought a message.
    EXPECT_EQ(await(actions.relinkToFileTask(4, QStringLiteral("/old.jpg"))), DetailActionOutcome::quiet(false));

    picker.fileAnswer = QStringLiteral("/new.jpg");
    // noDestination has no words of its own and shares those of the missing picker.
    const std::pair<RelinkOneOutcome, DetailActionOutcome> cases[] = {
        {RelinkOneOutcome::linked, said(QStringLiteral("この写真に繋ぎ直しました"), false, true)},
        {RelinkOneOutcome::destinationTaken,
            said(QStringLiteral("その写真は、別の綴りにもう繋がっています。"), true, false)},
        {RelinkOneOutcome::sourceMoved,
            said(QStringLiteral("この綴りの写真は、さっき別のものに変わりました。"), true, false)},
        {RelinkOneOutcome::noDestination, said(failure, true, false)},
    };
    for (const auto& [answer, outcome] : cases) {
        relinker.answer = answer;
        EXPECT_EQ(await(actions.relinkToFileTask(4, QStringLiteral("/old.jpg"))), outcome);
    }
}

TEST_F(DetailPageActionsTest, AddToBookSheetEndingsBecomeTheirNotifications)
{
    // The title is used in the success message; the failure text has no place for one.
    EXPECT_EQ(DetailPageActions::addToBookOutcome(QStringLiteral("added"), QStringLiteral("旅")),
        said(QStringLiteral("「旅」に入れました"), false, true));
    EXPECT_EQ(DetailPageActions::addToBookOutcome(QStringLiteral("failed"), QString()),
        said(QStringLiteral("本に入れられませんでした。もう一度お試しください。"), true, false));
    EXPECT_EQ(DetailPageActions::addToBookOutcome(QString(), QString()), DetailActionOutcome::quiet(false));
}

// The layout switch turns the page's own look to the other one, and only
// for a page of the open book.
TEST_F(DetailPageActionsTest, LayoutSwitchTogglesThePageQuietly)
{
    const qint64 photo = seed(1);
    auto model = open(QStringLiteral("/memories/%1").arg(photo));
    DetailPageActions actions(m_db.get(), nullptr);
    actions.setBook(model.get());
    // The toggles below expect to go from letter to album and back, so the starting look must be
    // certain.
    ASSERT_EQ(model->pageAt(0).layout, QStringLiteral("letter"));

    // Success without a message: the changed page itself is the answer. The model picks up the new
    // layout afterwards, hence the wait.
    EXPECT_EQ(await(actions.toggleLayoutTask(photo)), DetailActionOutcome::quiet(true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->pageAt(0).layout == QStringLiteral("album"); }, 10000));
    EXPECT_EQ(await(actions.toggleLayoutTask(photo)), DetailActionOutcome::quiet(true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->pageAt(0).layout == QStringLiteral("letter"); }, 10000));
    // An id that is not a page of the open book is turned down quietly.
    EXPECT_EQ(await(actions.toggleLayoutTask(photo + 100)), DetailActionOutcome::quiet(false));
}

// QML receives the outcome through the QmlTask's then(), as a value it can read.
TEST_F(DetailPageActionsTest, QmlAwaitsTheOutcome)
{
    // Both registrations come before the engine runs any script, so that the types are known to
    // it.
    qml_register_types_Velmora();
    QCoro::Qml::registerTypes();
    const qint64 photo = seed(1);
    auto model = open(QStringLiteral("/memories/%1").arg(photo));
    DetailPageActions actions(m_db.get(), nullptr);
    actions.setBook(model.get());
    // Declared after the actions and the model, so it is destroyed before them.
    QQmlEngine engine;
    // The object lives on the stack and has no parent; without this the engine would take
    // ownership and could delete it.
    QJSEngine::setObjectOwnership(&actions, QJSEngine::CppOwnership);
    engine.globalObject().setProperty(QStringLiteral("actions"), engine.newQObject(&actions));

    // The callback runs later, so it leaves its result in a global variable that the test can
    // poll.
    const QJSValue started = engine.evaluate(
        QStringLiteral("var seen = ''; actions.setAsCover(%1).then(o => { seen = o.message + '/' + o.isError })")
            .arg(photo));
    // Catches a script that fails at once, for instance on a missing method; otherwise the wait
    // below would simply time out.
    ASSERT_FALSE(started.isError()) << started.toString().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !engine.globalObject().property("seen").toString().isEmpty(); }, 10000));
    // Had isError not been readable from script, the text would end in "undefined" instead of
    // "false".
    EXPECT_EQ(engine.globalObject().property("seen").toString(), QStringLiteral("表紙を更新しました/false"));
}

} // namespace
} // namespace velmora
