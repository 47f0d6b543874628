/*
 * Exercises custom books against a real test database, from the write tasks up to the two models
 * that call for them. CustomBookActions creates, fills, renames and deletes books, and the tests
 * read the result back through a live query or plain SQL. The add-to-book sheet and the manage
 * dialog are then driven as a user would drive them: set the text, trigger the write, wait for the
 * signal. Writes started by the models finish later on the event loop, so tests wait with qWaitFor
 * before they look at the outcome.
 */
#include "core/database/daos/custom_book_dao.h"
#include "core/database/live_query.h"
#include "core/reading/custom_book_actions.h"
#include "core/utils/app_error.h"
#include "features/custom_book/presentation/add_to_book_sheet_model.h"
#include "features/custom_book/presentation/custom_book_manage_model.h"
#include "support/database_fixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::await;

class CustomBookActionsTest : public testing::DatabaseTest {
protected:
    // Opens a fresh live query on each call and spins the event loop until its first result is in,
    // so the list reflects the writes already awaited. A query without a value comes back as an
    // empty list.
    QList<CustomBookRecord> books()
    {
        auto query = m_db->customBookDao().watchBooks();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !query->isLoading(); }, 10000));
        return query->value().value_or(QList<CustomBookRecord>());
    }
    qint64 links(qint64 bookId)
    {
        return scalar(QStringLiteral("SELECT count(*) FROM custom_book_photos WHERE book_id = ?"), {bookId});
    }
    // Runs the task to its end and returns the error text, or an empty string when nothing was
    // thrown. ArgumentError gets a prefix so a test can tell a refused argument from other
    // failures. A task with a result is wrapped in a lambda coroutine that drops it; its captures
    // live in the lambda, which lasts long enough because the await ends within the caller's full
    // expression.
    static QString errorOf(QCoro::Task<> task)
    {
        try {
            await(std::move(task));
        } catch (const ArgumentError& e) {
            return QStringLiteral("ArgumentError: ") + e.message();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
};

TEST_F(CustomBookActionsTest, CreatePutsThePhotoInAtOnceAndTheNewBookComesFirst)
{
    CustomBookActions actions(m_db.get());
    const qint64 a = insertPhoto(QString(), QStringLiteral("/p/a.jpg"));
    const qint64 b = insertPhoto(QString(), QStringLiteral("/p/b.jpg"));
    const qint64 older = await(actions.createBookTask(a, QStringLiteral("古い本")));
    // Pushes the first book back in time, so the expected order does not hang on two creates
    // getting different clock values.
    sql(QStringLiteral("UPDATE custom_books SET updated_at = updated_at - 100 WHERE id = ?"), {older});
    // Two spaces and 45 characters go in; trimming leaves 45 and the cut leaves the 40 expected
    // below.
    const qint64 book = await(actions.createBookTask(b, QStringLiteral("  ") + QString(45, QChar(0x65C5))));

    const QList<CustomBookRecord> all = books();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].id, book);
    EXPECT_EQ(all[0].title, QString(40, QChar(0x65C5)));
    EXPECT_EQ(all[0].photoIds, QList<qint64>{b});
    EXPECT_EQ(all[0].clientBookId.size(), 36);

    // A title of spaces makes no book at all.
    const QString error
        = errorOf([&]() -> QCoro::Task<> { (void)co_await actions.createBookTask(a, QStringLiteral("   ")); }());
    EXPECT_TRUE(error.startsWith(QStringLiteral("ArgumentError: title"))) << error.toStdString();
    // Still the two books from above: the refused create left no row behind.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM custom_books")), 2);
}

TEST_F(CustomBookActionsTest, AddingTwiceLeavesOneLinkAndRemoveTakesItOut)
{
    CustomBookActions actions(m_db.get());
    const qint64 a = insertPhoto(QString(), QStringLiteral("/p/a.jpg"));
    const qint64 b = insertPhoto(QString(), QStringLiteral("/p/b.jpg"));
    const qint64 book = await(actions.createBookTask(a, QStringLiteral("旅")));
    await(actions.addPhotoTask(book, b));
    // The repeated add must succeed quietly. The book then has two links, one for the photo it was
    // created with and one for b.
    await(actions.addPhotoTask(book, b));
    EXPECT_EQ(links(book), 2);
    await(actions.setCoverTask(book, b));
    EXPECT_EQ(scalar(QStringLiteral("SELECT cover_photo_id FROM custom_books WHERE id = ?"), {book}), b);
    await(actions.removePhotoTask(book, a));
    EXPECT_EQ(books().at(0).photoIds, QList<qint64>{b});
}

TEST_F(CustomBookActionsTest, RenameWithoutAValidTitleFailsAndChangesNothing)
{
    CustomBookActions actions(m_db.get());
    const qint64 a = insertPhoto(QString(), QStringLiteral("/p/a.jpg"));
    const qint64 book = await(actions.createBookTask(a, QStringLiteral("旅")));
    // A fixed time makes any write visible: a refused rename that still touched the row would
    // replace 1000.
    sql(QStringLiteral("UPDATE custom_books SET updated_at = 1000 WHERE id = ?"), {book});

    // A null string, plain spaces, and an ideographic space with a newline all normalise to no
    // title.
    for (const QString& title : {QString(), QStringLiteral("   "), QStringLiteral("\u3000\n")}) {
        const QString error = errorOf(actions.renameBookTask(book, title));
        EXPECT_TRUE(error.startsWith(QStringLiteral("ArgumentError: title"))) << error.toStdString();
    }
    EXPECT_EQ(books().at(0).title, QStringLiteral("旅"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT updated_at FROM custom_books WHERE id = ?"), {book}), 1000);

    await(actions.renameBookTask(book, QStringLiteral(" 海 ")));
    EXPECT_EQ(books().at(0).title, QStringLiteral("海"));
    // A book unbound meanwhile: the new name is not silently dropped.
    await(actions.deleteBookTask(book));
    // Only the presence of an error is checked here, not its kind or wording.
    EXPECT_FALSE(errorOf(actions.renameBookTask(book, QStringLiteral("山"))).isEmpty());
}

TEST_F(CustomBookActionsTest, DeleteRemovesTheBindingButKeepsPhotosAndMeanings)
{
    CustomBookActions actions(m_db.get());
    const qint64 a = insertPhoto(QString(), QStringLiteral("/p/a.jpg"));
    ASSERT_GT(insertMeaning(a, QStringLiteral("海の日"), QStringLiteral("happy")), 0);
    const qint64 book = await(actions.createBookTask(a, QStringLiteral("旅")));
    await(actions.deleteBookTask(book));
    EXPECT_TRUE(books().isEmpty());
    // Counted directly in the link table, because books() could not show links left behind by a
    // deleted book.
    EXPECT_EQ(links(book), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM photos WHERE id = ?"), {a}), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM meanings WHERE photo_id = ?"), {a}), 1);
}

// Adds helpers for the sheet model on top of the book helpers, so a test can compare what the
// sheet shows with what the tables hold.
class AddToBookSheetModelTest : public CustomBookActionsTest {
protected:
    // Waits until the model has its first list of books. A fatal assertion leaves only this
    // helper, so tests assert the row count themselves before they read rows.
    static void ready(AddToBookSheetModel& model)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !model.loading(); }, 10000));
    }
    static QVariant at(const AddToBookSheetModel& model, int row, int role)
    {
        return model.data(model.index(row), role);
    }
};

TEST_F(AddToBookSheetModelTest, RowsTellWhetherTheBookHoldsThePhoto)
{
    CustomBookActions actions(m_db.get());
    const qint64 a = insertPhoto(QString(), QStringLiteral("/p/a.jpg"));
    const qint64 b = insertPhoto(QString(), QStringLiteral("/p/b.jpg"));
    const qint64 holding = await(actions.createBookTask(a, QStringLiteral("持っている本")));
    const qint64 other = await(actions.createBookTask(b, QStringLiteral("ほかの本")));
    // A second photo makes this book's count 2, which its trailing text shows below. Being the
    // last book created and changed, it is expected in row 0.
    await(actions.addPhotoTask(other, insertPhoto(QString(), QStringLiteral("/p/c.jpg"))));

    AddToBookSheetModel model(m_db.get(), a);

    // Watches the model's signals and contents from here on and aborts the test run when they
    // contradict each other.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ready(model);
    EXPECT_FALSE(model.showNewBookForm());
    ASSERT_EQ(model.count(), 2);
    EXPECT_EQ(at(model, 0, AddToBookSheetModel::BookIdRole).toLongLong(), other);
    EXPECT_EQ(at(model, 0, AddToBookSheetModel::TrailingTextRole).toString(), QStringLiteral("2枚"));
    EXPECT_FALSE(at(model, 0, AddToBookSheetModel::ContainsPhotoRole).toBool());
    EXPECT_EQ(at(model, 1, AddToBookSheetModel::BookIdRole).toLongLong(), holding);
    // For a book that already holds the photo, this text takes the place of the photo count.
    EXPECT_EQ(at(model, 1, AddToBookSheetModel::TrailingTextRole).toString(), QStringLiteral("入っています"));
    EXPECT_TRUE(at(model, 1, AddToBookSheetModel::ContainsPhotoRole).toBool());

    // The disabled row does nothing even when asked.
    QSignalSpy finished(&model, &AddToBookSheetModel::finished);
    model.addToBook(1);
    EXPECT_FALSE(model.busy());
    // Gives a wrongly started add time to report itself; checking the spy at once would prove
    // nothing.
    settle(100);
    EXPECT_EQ(finished.count(), 0);

    // Asking for a new book shows the form even though there are books to choose from.
    model.setNewBookMode(true);
    EXPECT_TRUE(model.showNewBookForm());
}

TEST_F(AddToBookSheetModelTest, OnlyOneAddRunsAtATime)
{
    CustomBookActions actions(m_db.get());
    const qint64 photo = insertPhoto(QString(), QStringLiteral("/p/a.jpg"));
    const qint64 first
        = await(actions.createBookTask(insertPhoto(QString(), QStringLiteral("/p/b.jpg")), QStringLiteral("一")));
    const qint64 second
        = await(actions.createBookTask(insertPhoto(QString(), QStringLiteral("/p/c.jpg")), QStringLiteral("二")));
    AddToBookSheetModel model(m_db.get(), photo);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ready(model);
    ASSERT_EQ(model.count(), 2);
    QSignalSpy finished(&model, &AddToBookSheetModel::finished);

    model.addToBook(0);
    // busy must be set before addToBook returns, since that is what turns away the calls that
    // follow.
    EXPECT_TRUE(model.busy());
    // A second tap, and a create, while the first add runs.
    model.addToBook(1);
    // The title is valid, so only the running add can be the reason that no third book appears.
    model.setTitleText(QStringLiteral("三"));
    model.createBook();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 10000));
    // Leaves room for a second write to land before the counts are taken.
    settle(200);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).value<AddToBookOutcome>(),
        (AddToBookOutcome{QStringLiteral("added"), QStringLiteral("二")}));
    EXPECT_FALSE(model.busy());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM custom_book_photos WHERE photo_id = ?"), {photo}), 1);
    // Row 0 was the later book: it now has its own photo plus the added one, while the first book
    // keeps its single photo.
    EXPECT_EQ(links(second), 2);
    EXPECT_EQ(links(first), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM custom_books")), 2);
}

TEST_F(AddToBookSheetModelTest, CreateUsesTheNormalisedTitleAndAFailureIsReported)
{
    const qint64 photo = insertPhoto(QString(), QStringLiteral("/p/a.jpg"));
    AddToBookSheetModel model(m_db.get(), photo);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ready(model);
    // No books yet: the form shows by itself.
    EXPECT_TRUE(model.showNewBookForm());
    QSignalSpy finished(&model, &AddToBookSheetModel::finished);

    model.setTitleText(QStringLiteral("   "));
    EXPECT_FALSE(model.titleValid());
    // An invalid title stops the create before it starts, so the model does not even become busy.
    model.createBook();
    EXPECT_FALSE(model.busy());

    model.setTitleText(QStringLiteral("  夏の本  "));
    EXPECT_TRUE(model.titleValid());
    model.createBook();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 10000));
    EXPECT_EQ(finished.at(0).at(0).value<AddToBookOutcome>().title, QStringLiteral("夏の本"));
    // The new row comes through the model's live query, which may deliver after finished. It has
    // to be there before row 0 is used below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.count() == 1; }, 10000));
    EXPECT_EQ(books().at(0).photoIds, QList<qint64>{photo});

    // A photo removed meanwhile: the store refuses the link and the sheet says so.
    model.setPhotoId(photo + 1000);
    // No photo has this id, so the link cannot be made. The sheet must still emit finished, with
    // kind "failed", and stop being busy.
    model.addToBook(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 2; }, 10000));
    EXPECT_EQ(finished.at(1).at(0).value<AddToBookOutcome>().kind, QStringLiteral("failed"));
    EXPECT_FALSE(model.busy());
}

TEST_F(CustomBookActionsTest, ManageModelSavesOrKeepsTheDialogWithItsFailure)
{
    CustomBookActions actions(m_db.get());
    const qint64 book
        = await(actions.createBookTask(insertPhoto(QString(), QStringLiteral("/p/a.jpg")), QStringLiteral("旅")));

    // The dialog opens with the current title as its text. This model is kept alive to the end,
    // where it confirms again for a deleted book.
    CustomBookManageModel rename(m_db.get(), book, QStringLiteral("旅"), CustomBookManageModel::Rename);
    EXPECT_EQ(rename.text(), QStringLiteral("旅"));
    rename.setText(QStringLiteral("  "));
    EXPECT_FALSE(rename.canConfirm());
    rename.setText(QStringLiteral("海"));
    ASSERT_TRUE(rename.canConfirm());
    QSignalSpy renamed(&rename, &CustomBookManageModel::done);
    rename.confirm();
    // Saving starts within confirm() and switches canConfirm off, which bars a second confirm
    // while the first is under way.
    EXPECT_TRUE(rename.saving());
    EXPECT_FALSE(rename.canConfirm());
    ASSERT_TRUE(QTest::qWaitFor([&] { return renamed.count() == 1; }, 10000));
    EXPECT_EQ(books().at(0).title, QStringLiteral("海"));

    CustomBookManageModel unbind(m_db.get(), book, QStringLiteral("海"), CustomBookManageModel::Delete);
    QSignalSpy unbound(&unbind, &CustomBookManageModel::done);
    unbind.confirm();
    ASSERT_TRUE(QTest::qWaitFor([&] { return unbound.count() == 1; }, 10000));
    EXPECT_TRUE(books().isEmpty());

    // Renaming the book that is gone fails; the dialog stays to try again.
    QSignalSpy state(&rename, &CustomBookManageModel::stateChanged);
    // The text is still a valid title, so the failure comes from the missing book. done must not
    // fire again, which is why its count stays 1.
    rename.confirm();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rename.failed(); }, 10000));
    EXPECT_FALSE(rename.saving());
    EXPECT_TRUE(rename.canConfirm());
    EXPECT_EQ(renamed.count(), 1);
}

} // namespace
} // namespace velmora
