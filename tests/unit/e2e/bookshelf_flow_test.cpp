/*
 * Drives the memory shelf at /memories through clicks and keys, then compares three things: the
 * items on screen, the router's location and the rows in the store. Each test owns its AppDriver,
 * so nothing carries over from one test to another. The order is the same throughout: seed the
 * running app's database, wait for home, push the shelf, then act. Effects of a click arrive
 * through the event loop, so results are polled with waitFor rather than read straight after the
 * action.
 */
#include "app_driver.h"
#include "core/database/app_database.h"
#include "core/database/daos/custom_book_dao.h"
#include "core/database/sql_connection.h"
#include "core/navigation/router.h"
#include "seeded_store.h"
#include "support/test_async.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// Gives the path together with its query, so a comparison also pins which book was opened:
// /memories/7 is the month's, /memories/7?book=2 a hand-made one. The tests call it inside
// waitFor, where it is asked again on each poll.
QString topLocation(AppDriver& app)
{
    return app.services().router()->currentLocation();
}

} // namespace

// The bookshelf over a small store: a year's twelve months with two filled,
// the three tabs, and each kind of book opening at its newest memory.
TEST(BookshelfFlow, TabsShowTheBooksAndOpenThemAtTheirNewestMemory)
{
    AppDriver app;
    AppDatabase& db = *app.services().database();
    const QDateTime march(QDate(2024, 3, 5), QTime(12, 0));
    // Two memories in March, on the 5th and the 7th. The later one's id is kept because the March
    // spine has to open there, not at the first one written.
    seedMemory(db, QStringLiteral("/gone/a.jpg"), march, QStringLiteral("海"), QStringLiteral("happy"));
    const qint64 newestMarch
        = seedMemory(db, QStringLiteral("/gone/b.jpg"), march.addDays(2), QStringLiteral("山"), QString());
    // Four months after 5 March is 5 July. This memory is happy too and newer than the one of 5
    // March, so the happy book must open at July.
    const qint64 july = seedMemory(
        db, QStringLiteral("/gone/c.jpg"), march.addMonths(4), QStringLiteral("川"), QStringLiteral("happy"));
    // The book is written with plain SQL to control its one page. Its row id is taken before the
    // second insert, which could replace the connection's last id.
    const qint64 book = await(db.run([=](SqlConnection& c) {
        c.execute(QStringLiteral("INSERT INTO custom_books (client_book_id, title) VALUES ('b', '旅')"));
        const qint64 id = c.lastInsertRowId();
        c.execute(QStringLiteral("INSERT INTO custom_book_photos (book_id, photo_id) VALUES (?, ?)"), {id, july});
        return id;
    }));

    ASSERT_TRUE(app.waitForItem(QStringLiteral("homeQuilloButton")));
    app.services().router()->push(QStringLiteral("/memories"));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("memoryYearSection2024")));
    for (int month = 1; month <= 12; ++month) {
        const bool filled = month == 3 || month == 7;
        // A month shows exactly one of two spines: March gives monthSpine3 and no emptySpine3,
        // April the other way round. Both names are checked, so a month drawn twice or left out
        // fails as well.
        EXPECT_EQ(app.find(QStringLiteral("monthSpine%1").arg(month)) != nullptr, filled) << month;
        EXPECT_EQ(app.find(QStringLiteral("emptySpine%1").arg(month)) != nullptr, !filled) << month;
    }
    ASSERT_TRUE(app.click(QStringLiteral("monthSpine3")));
    // A month book's location carries no query, unlike the mood and hand-made books below.
    ASSERT_TRUE(app.waitFor([&] { return topLocation(app) == QStringLiteral("/memories/%1").arg(newestMarch); }));
    app.services().router()->pop();

    // Moods: the happy book holds two photos; an empty book does not open.
    ASSERT_TRUE(app.waitForItem(QStringLiteral("memoryViewTab1")));
    ASSERT_TRUE(app.click(QStringLiteral("memoryViewTab1")));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("moodBook_happy")));
    // No seeded memory is tired, so this book is empty.
    ASSERT_TRUE(app.click(QStringLiteral("moodBook_tired")));
    // A click that must do nothing leaves no change to wait for. The pause gives an unwanted page
    // change time to happen before the location is compared.
    app.settle(300);
    EXPECT_EQ(topLocation(app), QStringLiteral("/memories"));
    ASSERT_TRUE(app.click(QStringLiteral("moodBook_happy")));
    // The scope and mood travel in the query; the id is July's, the newer of the two happy photos.
    ASSERT_TRUE(app.waitFor(
        [&] { return topLocation(app) == QStringLiteral("/memories/%1?scope=mood&mood=happy").arg(july); }));
    app.services().router()->pop();

    // Hand-made books; each visit of the page starts on the month shelf again.
    ASSERT_TRUE(app.waitForItem(QStringLiteral("memoryViewTab2")));
    ASSERT_TRUE(app.click(QStringLiteral("memoryViewTab2")));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("customBookSpine%1").arg(book)));
    ASSERT_TRUE(app.click(QStringLiteral("customBookSpine%1").arg(book)));
    // July is the one photo in this book, so it is also the newest.
    ASSERT_TRUE(
        app.waitFor([&] { return topLocation(app) == QStringLiteral("/memories/%1?book=%2").arg(july).arg(book); }));
}

// Nothing written: no tabs, the invitation, and its button starts writing.
TEST(BookshelfFlow, EmptyShelfInvitesToWrite)
{
    AppDriver app;
    ASSERT_TRUE(app.waitForItem(QStringLiteral("homeQuilloButton")));
    app.services().router()->push(QStringLiteral("/memories"));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("memoryListEmptyView")));
    // The empty view is already up here, so a missing selector means it is left out, not that the
    // page is still loading.
    EXPECT_EQ(app.find(QStringLiteral("memoryViewSelector")), nullptr);
    ASSERT_TRUE(app.click(QStringLiteral("memoryListWriteButton")));
    ASSERT_TRUE(app.waitFor([&] { return topLocation(app) == QStringLiteral("/quillo"); }));
}

// A hand-made book renamed from its tag (the title follows the rule), then
// unbound: the shelf empties at once and the photo keeps its words.
TEST(BookshelfFlow, HandMadeBookIsRenamedFromItsTagAndLeavesTheShelfWhenUnbound)
{
    AppDriver app;
    AppDatabase& db = *app.services().database();
    const qint64 photo = seedMemory(
        db, QStringLiteral("/gone/a.jpg"), QDateTime(QDate(2024, 5, 1), QTime(9, 0)), QStringLiteral("風"), QString());
    const qint64 book = await(db.customBookDao().createBook(photo, QStringLiteral("旅")));
    // Reads the title from the store on each call, so waitFor can poll until the dialog's save
    // lands. If the row is gone the result is an empty string.
    auto title = [&] {
        return await(db.run([=](SqlConnection& c) {
            QString t;
            c.select(QStringLiteral("SELECT title FROM custom_books WHERE id = ?"), {book},
                [&](const SqlRow& row) { t = row.text(0); });
            return t;
        }));
    };

    ASSERT_TRUE(app.waitForItem(QStringLiteral("homeQuilloButton")));
    app.services().router()->push(QStringLiteral("/memories"));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("memoryViewTab2")));
    ASSERT_TRUE(app.click(QStringLiteral("memoryViewTab2")));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("customBookTag%1").arg(book)));

    // Rename: blank words cannot be saved; the title is trimmed.
    ASSERT_TRUE(app.click(QStringLiteral("customBookTag%1").arg(book)));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("manageDialogField")));
    app.settle(300);
    QQuickItem* field = app.find(QStringLiteral("manageDialogField"));
    // Key presses are sent to the window and reach whichever item has the focus. Typing before the
    // field has it would lose the first keys or send them elsewhere.
    ASSERT_TRUE(app.waitFor([&] { return field->hasActiveFocus(); }));
    // Selects the old title and deletes it, so the blanks that follow are the field's whole
    // content.
    app.key(Qt::Key_A, Qt::ControlModifier);
    app.key(Qt::Key_Backspace);
    app.type(QStringLiteral("   "));
    EXPECT_FALSE(app.find(QStringLiteral("manageDialogConfirm"))->isEnabled());
    // The three blanks are still in the field, so it now holds blanks on both sides of the words.
    // The stored title must have lost both ends.
    app.type(QStringLiteral("海の本 "));
    ASSERT_TRUE(app.click(QStringLiteral("manageDialogConfirm")));
    ASSERT_TRUE(app.waitFor([&] { return title() == QStringLiteral("海の本"); }));
    // The dialog has to be gone before the shelf beneath it is looked at again.
    ASSERT_TRUE(app.waitFor([&] { return !app.find(QStringLiteral("manageDialogField")); }));

    // Unbinding keeps the photo and its words.
    await(db.customBookDao().deleteBook(book));
    // The book was deleted through the DAO, not by a click on the page, so the open shelf must
    // notice the change in the store by itself.
    ASSERT_TRUE(app.waitForItem(QStringLiteral("customBooksEmpty")));
    // Counts the words by their text: 1 means the seeded meaning outlived the book. The fallback
    // of -1 keeps a query without a result from passing as a count.
    EXPECT_EQ(await(db.run([](SqlConnection& c) {
        return c.selectInteger(QStringLiteral("SELECT COUNT(*) FROM meanings WHERE body = '風'")).value_or(-1);
    })),
        1);
}

// Each tab keeps where it was scrolled for the life of the page: leaving it
// for another tab and coming back does not start it at the top again.
TEST(BookshelfFlow, TabsKeepTheirScrollPositionAcrossSwitches)
{
    AppDriver app;
    AppDatabase& db = *app.services().database();
    // Twelve years make the month shelf taller than the window; thirty
    // hand-made books make theirs wider than it.
    qint64 photo = 0;
    // One memory a year from 2013 to 2024. After the loop photo holds the id for 2024, which the
    // books below share as their first page.
    for (int year = 2013; year <= 2024; ++year)
        photo = seedMemory(db, QStringLiteral("/gone/%1.jpg").arg(year), QDateTime(QDate(year, 6, 1), QTime(12, 0)),
            QStringLiteral("海"), QStringLiteral("happy"));
    for (int b = 0; b < 30; ++b)
        await(db.customBookDao().createBook(photo, QStringLiteral("本%1").arg(b)));
    // Low enough that the mood grid scrolls too.
    app.window()->resize(1200, 560);

    // One row per tab. The scrolling item and its properties are given by name because they are
    // read through QObject properties; the hand-made shelf runs sideways, so it uses x and width
    // where the others use y and height.
    struct Case {
        int tab;
        const char* scroller;
        const char* position;
        const char* extent;
        const char* viewport;
    };
    const Case cases[] = {
        {0, "yearJumpScroll", "contentY", "contentHeight", "height"},
        {1, "moodBookGrid", "contentY", "contentHeight", "height"},
        {2, "customBooksHorizontal", "contentX", "contentWidth", "width"},
    };

    ASSERT_TRUE(app.waitForItem(QStringLiteral("homeQuilloButton")));
    app.services().router()->push(QStringLiteral("/memories"));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("memoryViewTab0")));
    for (const Case& c : cases) {
        const QString tab = QStringLiteral("memoryViewTab%1").arg(c.tab);
        // The next tab round: 0 goes to 1, 1 to 2 and 2 back to 0.
        const QString other = QStringLiteral("memoryViewTab%1").arg((c.tab + 1) % 3);
        const QString scroller = QString::fromLatin1(c.scroller);
        ASSERT_TRUE(app.click(tab)) << c.scroller;
        // The content grows as its rows load, so the item may exist before it can scroll. An
        // offset set then could lie outside the range.
        ASSERT_TRUE(app.waitFor([&] {
            QQuickItem* view = app.find(scroller);
            return view && view->property(c.extent).toReal() > view->property(c.viewport).toReal();
        })) << c.scroller
            << " does not scroll";
        QQuickItem* view = app.find(scroller);
        // Stays within the scrollable range: content of 600 in a view of 560 gives 40, while
        // anything with 120 or more to spare gives 120.
        const qreal scrolled
            = std::min<qreal>(120, view->property(c.extent).toReal() - view->property(c.viewport).toReal());
        view->setProperty(c.position, scrolled);

        ASSERT_TRUE(app.click(other)) << c.scroller;
        // Proves the tab was really left. Without this wait the check after coming back could find
        // the old view, still at its offset.
        ASSERT_TRUE(app.waitFor([&] { return !app.find(scroller); })) << c.scroller;
        ASSERT_TRUE(app.click(tab)) << c.scroller;
        ASSERT_TRUE(app.waitForItem(scroller)) << c.scroller;
        // Leaves time for a late jump to the top to show before the offset is compared.
        app.settle(100);
        // Looks the view up again, since the earlier pointer may belong to an item destroyed by
        // the switch.
        EXPECT_EQ(app.find(scroller)->property(c.position).toReal(), scrolled) << c.scroller;
    }
}

// The rename and unbind dialogs of a hand-made book answer the keyboard:
// Escape leaves the book as it was, Enter (either key) confirms.
TEST(BookshelfFlow, HandMadeBookDialogsConfirmOnEnterAndCancelOnEscape)
{
    AppDriver app;
    AppDatabase& db = *app.services().database();
    const qint64 photo = seedMemory(
        db, QStringLiteral("/gone/a.jpg"), QDateTime(QDate(2024, 5, 1), QTime(9, 0)), QStringLiteral("風"), QString());
    const qint64 book = await(db.customBookDao().createBook(photo, QStringLiteral("旅")));
    // Lists the titles in the order the books were made; an empty list means the book was unbound.
    auto titles = [&] {
        return await(db.run([](SqlConnection& c) {
            QStringList t;
            c.select(QStringLiteral("SELECT title FROM custom_books ORDER BY id"), {},
                [&](const SqlRow& row) { t << row.text(0); });
            return t;
        }));
    };
    const QString tag = QStringLiteral("customBookTag%1").arg(book);
    const QString spine = QStringLiteral("customBookSpine%1").arg(book);

    ASSERT_TRUE(app.waitForItem(QStringLiteral("homeQuilloButton")));
    app.services().router()->push(QStringLiteral("/memories"));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("memoryViewTab2")));
    ASSERT_TRUE(app.click(QStringLiteral("memoryViewTab2")));
    ASSERT_TRUE(app.waitForItem(tag));

    struct Case {
        bool rename;
        Qt::Key key;
        QStringList titlesAfter;
    };
    // The rounds share one book, so their order matters: the title is kept, then changed, then
    // kept again, and the last round removes the book.
    const Case cases[] = {
        {true, Qt::Key_Escape, {QStringLiteral("旅")}},
        {true, Qt::Key_Return, {QStringLiteral("山の本")}},
        {false, Qt::Key_Escape, {QStringLiteral("山の本")}},
        {false, Qt::Key_Enter, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.rename ? "rename" : "unbind") << " key " << c.key);
        if (c.rename) {
            ASSERT_TRUE(app.click(tag));
            ASSERT_TRUE(app.waitForItem(QStringLiteral("manageDialogField")));
            QQuickItem* field = app.find(QStringLiteral("manageDialogField"));
            ASSERT_TRUE(app.waitFor([&] { return field->hasActiveFocus(); }));
            app.key(Qt::Key_A, Qt::ControlModifier);
            // Typing replaces the selected title, so no Backspace is needed.
            app.type(QStringLiteral("山の本"));
        } else {
            // The book menu by right click, then its one entry.
            ASSERT_TRUE(app.click(spine, Qt::RightButton));
            ASSERT_TRUE(app.waitForItem(QStringLiteral("customBookMenuDelete")));
            ASSERT_TRUE(app.click(QStringLiteral("customBookMenuDelete")));
            ASSERT_TRUE(app.waitForItem(QStringLiteral("manageDialogMessage")));
            // The unbind dialog is not asked for a focused field as the rename one is; its modal
            // reporting itself opened is the sign that it can take the key.
            ASSERT_TRUE(app.waitFor([&] {
                QQuickItem* dialog = app.find(QStringLiteral("customBookManageDialog"));
                QObject* modal = dialog ? dialog->property("modal").value<QObject*>() : nullptr;
                return modal && modal->property("opened").toBool();
            }));
            app.settle(50);
        }
        app.key(c.key);
        // A dialog still closing could be found by the next round and take its clicks or keys.
        ASSERT_TRUE(app.waitFor([&] { return !app.find(QStringLiteral("customBookManageDialog")); }));
        ASSERT_TRUE(app.waitFor([&] { return titles() == c.titlesAfter; })) << titles().join(u',').toStdString();
    }
    ASSERT_TRUE(app.waitForItem(QStringLiteral("customBooksEmpty")));
}
