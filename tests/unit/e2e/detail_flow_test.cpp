/*
 * Drives the photo detail book through the complete app and checks each action both on screen and
 * in the database. Tests seed a month of photos, push a detail location over home, then act by
 * key, click and menu. Because writes and page transitions finish later, results are mostly polled
 * with waitFor, either on an item's text or on a query run through scalarOf. Two tests also reach
 * into the page's DetailBookModel for states that the screen shows too briefly or not at all.
 */
#include "app_driver.h"
#include "core/database/app_database.h"
#include "core/database/sql_connection.h"
#include "core/navigation/router.h"
#include "core/presentation/app_photo_source.h"
#include "features/memory_detail/presentation/detail_book_model.h"
#include "seeded_store.h"
#include "support/test_async.h"

#include <QColor>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// Runs the query through the database's own queue of work and waits for the result. No value
// becomes -1, which no count, angle, row id or colour compared here can equal, so a poll just
// tries again. Query and parameters are captured by copy, so the closure does not lean on the
// caller's arguments.
qint64 scalarOf(AppDatabase& db, const QString& query, SqlParams params = {})
{
    return await(db.run([=](SqlConnection& c) { return c.selectInteger(query, params).value_or(-1); }));
}

// A missing or hidden item gives an empty string rather than a crash, which lets a waitFor call it
// before the item exists.
QString textOf(AppDriver& app, const QString& objectName)
{
    QQuickItem* item = app.find(objectName);
    return item ? item->property("text").toString() : QString();
}

// Pointer activity over the book, which brings its control bar up.
void stirPointer(AppDriver& app)
{
    // Two different points, so at least one of the moves is a real change wherever the pointer was
    // before.
    QTest::mouseMove(app.window(), QPoint(600, 300));
    QTest::mouseMove(app.window(), QPoint(610, 310));
}

// Walks the tree as AppDriver::find does, skipping hidden branches, but carries on past a match.
// That is what reveals a second copy of an item that find would never report.
int countVisible(QQuickItem* item, const QString& name)
{
    if (!item || !item->isVisible())
        return 0;
    int count = item->objectName() == name ? 1 : 0;
    for (QQuickItem* child : item->childItems())
        count += countVisible(child, name);
    return count;
}

// A panel takes clicks once it has finished sliding in.
bool sheetOpened(AppDriver& app, const QString& content)
{
    // The content item leads to its popup through the `modal` property. Being visible is not
    // enough, since the content shows while the panel still slides. A missing item or property
    // counts as not opened.
    QQuickItem* item = app.find(content);
    QObject* modal = item ? item->property("modal").value<QObject*>() : nullptr;
    return modal && modal->property("opened").toBool();
}

// Waits for home first, then pushes, so home stays beneath the book and closing the book leads
// back to "/". True means the detail view is visible; the model may still be loading.
bool openBook(AppDriver& app, const QString& location)
{
    if (!app.waitForItem(QStringLiteral("homeQuilloButton")))
        return false;
    app.services().router()->push(location);
    return app.waitForItem(QStringLiteral("memoryDetailDesktop"));
}

} // namespace

// A month book opened at its third page: the gauge, turning with the keys,
// rotating with R, and the menu's look switch and cover.
TEST(DetailFlow, MonthBookTurnsRotatesSwitchesItsLookAndBecomesTheCover)
{
    AppDriver app;
    AppDatabase& db = *app.services().database();
    const QList<qint64> ids = seedMonth(db, 5); // pages: day 5, 4, 3, 2, 1
    // Page p holds ids[5 - p]: ids[2] is page 3, ids[4] page 1 and ids[0] page 5.
    ASSERT_TRUE(openBook(app, QStringLiteral("/memories/%1").arg(ids[2])));
    stirPointer(app);
    ASSERT_TRUE(app.waitForItem(QStringLiteral("detailGaugeText")));
    EXPECT_EQ(textOf(app, QStringLiteral("detailGaugeText")), QStringLiteral("3 / 5"));
    EXPECT_TRUE(app.find(QStringLiteral("detailPrevious"))->isEnabled());
    EXPECT_TRUE(app.find(QStringLiteral("detailNext"))->isEnabled());

    // Two presses would reach page 5 from page 3. The other two check that the book stops at its
    // end instead of wrapping round.
    for (int i = 0; i < 4; ++i)
        app.key(Qt::Key_Right);
    ASSERT_TRUE(app.waitFor([&] { return textOf(app, QStringLiteral("detailGaugeText")) == QStringLiteral("5 / 5"); }));
    EXPECT_FALSE(app.find(QStringLiteral("detailNext"))->isEnabled());
    // Likewise two more than the four needed from page 5 back to page 1.
    for (int i = 0; i < 6; ++i)
        app.key(Qt::Key_Left);
    ASSERT_TRUE(app.waitFor([&] { return textOf(app, QStringLiteral("detailGaugeText")) == QStringLiteral("1 / 5"); }));
    EXPECT_FALSE(app.find(QStringLiteral("detailPrevious"))->isEnabled());

    // The first page is the newest photo.
    app.key(Qt::Key_R);
    // Polled, because the key returns before the rotation is stored. The row is that of ids[4],
    // the photo on page 1.
    ASSERT_TRUE(app.waitFor(
        [&] { return scalarOf(db, QStringLiteral("SELECT rotation FROM photos WHERE id = ?"), {ids[4]}) == 90; }));

    stirPointer(app);
    ASSERT_TRUE(app.click(QStringLiteral("detailMoreButton")));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("detailMenuToggleLayout")));
    EXPECT_EQ(textOf(app, QStringLiteral("detailMenuToggleLayout")), QStringLiteral("貼り紙風にする"));
    EXPECT_NE(app.find(QStringLiteral("detailMenuSetCover")), nullptr);
    // A month book offers a cover but no removal. The wait for the toggle entry above matters
    // here: before the menu is open, each entry would be null and these checks would prove
    // nothing.
    EXPECT_EQ(app.find(QStringLiteral("detailMenuRemoveFromBook")), nullptr);
    EXPECT_EQ(app.find(QStringLiteral("detailMenuRelinkOther")), nullptr);
    ASSERT_TRUE(app.click(QStringLiteral("detailMenuToggleLayout")));
    ASSERT_TRUE(app.waitFor([&] {
        // The look is stored as text and scalarOf reads integers, so the query counts matching
        // rows: 1 once the photo has the look, 0 until then.
        return scalarOf(
                   db, QStringLiteral("SELECT count(*) FROM photos WHERE id = ? AND detail_layout = 'album'"), {ids[4]})
            == 1;
    }));

    // In the album look a sticky card takes its colour from the sheet.
    const qint64 meaning = scalarOf(db, QStringLiteral("SELECT id FROM meanings WHERE photo_id = ?"), {ids[4]});
    // Each card's objectName ends in the row id of its meaning, so the id has to come from the
    // database first.
    const QString card = QStringLiteral("detailMeaning_%1").arg(meaning);
    ASSERT_TRUE(app.waitFor([&] { return app.find(card) && app.find(card)->isVisible(); }));
    ASSERT_TRUE(app.click(card, Qt::RightButton));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("stickySwatch_2")));
    // Read while the swatch exists, as the sheet closes after the choice. rgba() is an unsigned
    // 32-bit value; in a qint64 opaque white stays 4294967295, whereas a plain int would turn it
    // negative and never match the stored number.
    const qint64 chosen = app.find(QStringLiteral("stickySwatch_2"))->property("color").value<QColor>().rgba();
    // The swatch is visible before the panel has finished opening, and a click during the slide
    // could be lost.
    ASSERT_TRUE(app.waitFor([&] { return sheetOpened(app, QStringLiteral("stickyColorSheet")); }));
    ASSERT_TRUE(app.click(QStringLiteral("stickySwatch_2")));
    ASSERT_TRUE(app.waitFor([&] {
        return scalarOf(db, QStringLiteral("SELECT sticky_color FROM meanings WHERE id = ?"), {meaning}) == chosen;
    }));
    // The sheet must be gone before the arrow keys below, or they would go to it instead of the
    // book.
    ASSERT_TRUE(app.waitFor([&] { return app.find(QStringLiteral("stickyColorSheet")) == nullptr; }));

    // The third page becomes the month's cover, and the shelf shows it.
    app.key(Qt::Key_Right);
    app.key(Qt::Key_Right);
    stirPointer(app);
    ASSERT_TRUE(app.waitFor([&] { return textOf(app, QStringLiteral("detailGaugeText")) == QStringLiteral("3 / 5"); }));
    ASSERT_TRUE(app.click(QStringLiteral("detailMoreButton")));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("detailMenuSetCover")));
    // The look belongs to a photo, not to the book: page 1 was switched above, yet page 3 still
    // offers the same change.
    EXPECT_EQ(textOf(app, QStringLiteral("detailMenuToggleLayout")), QStringLiteral("貼り紙風にする"));
    ASSERT_TRUE(app.click(QStringLiteral("detailMenuSetCover")));
    ASSERT_TRUE(app.waitFor([&] {
        // With no preference row yet the query gives -1, so the poll goes on until the row is
        // written.
        return scalarOf(db,
                   QStringLiteral(
                       "SELECT cover_photo_id FROM monthly_book_preferences WHERE year = 2024 AND month = 3"))
            == ids[2];
    }));

    app.key(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor([&] { return app.services().router()->currentLocation() == QStringLiteral("/"); }));
    app.services().router()->push(QStringLiteral("/memories"));
    // ids[2] is the photo of day 3, so the spine of the third month has to show that photo's path.
    // Polled, since the shelf loads its covers after the push.
    ASSERT_TRUE(app.waitFor([&] {
        QQuickItem* spine = app.find(QStringLiteral("monthSpine3"));
        return spine
            && spine->property("coverSource").value<AppPhotoSource>().localPathText() == QStringLiteral("/gone/3.jpg");
    }));
}

// Taking the only page out of a hand-made book closes the book; a mood book's
// menu has no cover entry, and its page goes into a hand-made book through the
// sheet.
TEST(DetailFlow, HandMadeAndMoodBooksOfferTheirOwnEntries)
{
    AppDriver app;
    AppDatabase& db = *app.services().database();
    // One photo for each book: ids[0] goes into the hand-made book and ids[1] gets the mood, so
    // neither book shows the other's page.
    const QList<qint64> ids = seedMonth(db, 2);
    const qint64 book = await(db.run([=](SqlConnection& c) {
        c.execute(QStringLiteral("INSERT INTO custom_books (client_book_id, title) VALUES ('b', '旅')"));
        // Must be read straight after the book's insert; the insert into custom_book_photos would
        // replace it with its own row id.
        const qint64 id = c.lastInsertRowId();
        c.execute(QStringLiteral("INSERT INTO custom_book_photos (book_id, photo_id) VALUES (?, ?)"), {id, ids[0]});
        c.execute(QStringLiteral("UPDATE meanings SET mood = 'calm' WHERE photo_id = ?"), {ids[1]});
        return id;
    }));
    // Gives 1 while the photo is in the book and 0 when it is not. Used for the removal here and
    // for the adding further down.
    const QString inBook = QStringLiteral("SELECT count(*) FROM custom_book_photos WHERE book_id = ? AND photo_id = ?");

    // The `book` parameter makes this the hand-made book; without it the same photo would open in
    // its month.
    ASSERT_TRUE(openBook(app, QStringLiteral("/memories/%1?book=%2").arg(ids[0]).arg(book)));
    stirPointer(app);
    ASSERT_TRUE(app.waitFor([&] { return textOf(app, QStringLiteral("detailScopeLabel")) == QStringLiteral("旅"); }));
    // The emptied book closes without ever saying it was not found.
    auto* model = app.find(QStringLiteral("memoryDetailPage"))->findChild<DetailBookModel*>();
    ASSERT_NE(model, nullptr);
    // Latched on each change signal, because a state that lasts only a moment would slip between
    // two polls. Connected before the removal, so no change that it causes is missed.
    bool saidNotFound = false;
    QObject::connect(model, &DetailBookModel::changed,
        [&] { saidNotFound = saidNotFound || model->status() == DetailBookModel::NotFound; });
    ASSERT_TRUE(app.click(QStringLiteral("detailMoreButton")));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("detailMenuRemoveFromBook")));
    ASSERT_TRUE(app.click(QStringLiteral("detailMenuRemoveFromBook")));
    // No key is pressed here: the book leaves by itself once its only page is gone.
    ASSERT_TRUE(app.waitFor([&] { return app.services().router()->currentLocation() == QStringLiteral("/"); }));
    EXPECT_EQ(scalarOf(db, inBook, {book, ids[0]}), 0);
    EXPECT_FALSE(saidNotFound);

    // The same kind of location, now scoped to the mood given to ids[1] above. The scope label
    // then shows the mood's name where the hand-made book showed its title.
    app.services().router()->push(QStringLiteral("/memories/%1?scope=mood&mood=calm").arg(ids[1]));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("memoryDetailDesktop")));
    stirPointer(app);
    // The hand-made book's page may still be sliding away.
    ASSERT_TRUE(
        app.waitFor([&] { return textOf(app, QStringLiteral("detailScopeLabel")) == QStringLiteral("しみじみ"); }));
    ASSERT_TRUE(app.click(QStringLiteral("detailMoreButton")));
    // Once this entry shows, the menu is open, so the two nulls below mean that the entries are
    // really left out.
    ASSERT_TRUE(app.waitForItem(QStringLiteral("detailMenuAddToBook")));
    EXPECT_EQ(app.find(QStringLiteral("detailMenuSetCover")), nullptr);
    EXPECT_EQ(app.find(QStringLiteral("detailMenuRemoveFromBook")), nullptr);
    ASSERT_TRUE(app.click(QStringLiteral("detailMenuAddToBook")));
    // Row 0 is the one hand-made book in the store, still listed although it is empty by now.
    ASSERT_TRUE(app.waitForItem(QStringLiteral("addToBookRow0")));
    ASSERT_TRUE(app.waitFor([&] { return sheetOpened(app, QStringLiteral("addToBookSheet")); }));
    // The note of the removal still shows over the sheet's row; the press
    // goes through it.
    ASSERT_NE(app.find(QStringLiteral("notificationBubble")), nullptr);
    // The click is aimed at a point in the window, not at the row itself. It reaches the row only
    // if the bubble above lets the press through, which the database check then confirms.
    ASSERT_TRUE(app.click(QStringLiteral("addToBookRow0")));
    ASSERT_TRUE(app.waitFor([&] { return scalarOf(db, inBook, {book, ids[1]}) == 1; }));
    ASSERT_TRUE(app.waitFor([&] { return app.find(QStringLiteral("addToBookSheet")) == nullptr; }));
    // The sheet's outcome reaches the note with the book's title.
    const auto noteSays = [&](const QString& message) {
        // Searches the whole tree with its own list instead of find, which stops at the first
        // visible match. The bubble of the earlier removal may still be there beside the new one,
        // and hidden items are looked at too.
        QList<QQuickItem*> items{app.window()->contentItem()};
        while (!items.isEmpty()) {
            QQuickItem* item = items.takeLast();
            if (item->objectName() == QStringLiteral("notificationBubble") && item->property("message") == message)
                return true;
            items += item->childItems();
        }
        return false;
    };
    EXPECT_TRUE(app.waitFor([&] { return noteSays(QStringLiteral("「旅」に入れました")); }));
    // The keys came back to the page with the sheet's close.
    app.key(Qt::Key_Escape);
    // Escape works only if the page has focus again; had the closed sheet kept it, the location
    // would not change.
    ASSERT_TRUE(app.waitFor([&] { return app.services().router()->currentLocation() == QStringLiteral("/"); }));
}

// Nothing is seeded, so no photo has id 999. The location is pushed directly rather than through
// openBook, which waits for the view of a book that was found.
TEST(DetailFlow, AnUnknownPhotoIsNotFound)
{
    AppDriver app;
    ASSERT_TRUE(app.waitForItem(QStringLiteral("homeQuilloButton")));
    app.services().router()->push(QStringLiteral("/memories/999"));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("detailNotFound")));
}

// Enter on a page opens one append sheet, however quickly it is pressed
// again; the new words come back highlighted on the same page.
TEST(DetailFlow, EnterAppendsToThePageOnce)
{
    AppDriver app;
    AppDatabase& db = *app.services().database();
    const QList<qint64> ids = seedMonth(db, 3);
    // ids[1] is the middle one of three photos, so the page has a neighbour on both sides.
    ASSERT_TRUE(openBook(app, QStringLiteral("/memories/%1").arg(ids[1])));
    QQuickItem* pageItem = app.find(QStringLiteral("memoryDetailPage"));
    ASSERT_NE(pageItem, nullptr);
    auto* book = pageItem->findChild<DetailBookModel*>();
    ASSERT_NE(book, nullptr);
    // The view is visible before its pages are loaded, and Enter needs a page to append to.
    ASSERT_TRUE(app.waitFor([&] { return book->status() == DetailBookModel::Ready; }));

    app.key(Qt::Key_Return);
    // key() waits for busy stack views but not for a sheet, so this second press can arrive while
    // the first one's sheet is still on its way.
    app.key(Qt::Key_Return);
    ASSERT_TRUE(app.waitForItem(QStringLiteral("addMeaningTextBox")));
    // waitForItem is content with the first text box. The pause gives a second sheet time to
    // appear before the count is taken.
    app.settle(300);
    EXPECT_EQ(countVisible(app.window()->contentItem(), QStringLiteral("addMeaningTextBox")), 1);
    app.type(QStringLiteral("続きの話"));
    app.key(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(app.waitFor([&] {
        // The seeded meaning plus the new one.
        return scalarOf(db, QStringLiteral("SELECT count(*) FROM meanings WHERE photo_id = ?"), {ids[1]}) == 2;
    }));
    // The row in the database comes first and the model catches up later, so the model is waited
    // for separately. An id above 0 means that some words are highlighted.
    ASSERT_TRUE(app.waitFor([&] { return book->highlightedMeaningId() > 0; }));
    // Asked of the model rather than assumed, as the pages may have been loaded anew after the
    // append.
    const int page = book->indexOfPhoto(ids[1]);
    ASSERT_TRUE(app.waitFor([&] { return book->pageAt(page).meaningCount() == 2; }));
    // Index 0 is the seeded meaning; appended words come after it.
    EXPECT_EQ(book->pageAt(page).meanings[1].text, QStringLiteral("続きの話"));
    EXPECT_TRUE(book->pageAt(page).meanings[1].highlighted);
    // The highlight goes once the words were brought into view.
    ASSERT_TRUE(app.waitFor([&] { return book->highlightedMeaningId() == 0; }));
    // Also shows that no second sheet was waiting behind the first one.
    EXPECT_EQ(countVisible(app.window()->contentItem(), QStringLiteral("addMeaningTextBox")), 0);
}
