/*
 * Marks two photos as passed straight through the DAO, then opens the shelf route at two window
 * widths and clicks one spine with photos and one without. The router's location is the evidence
 * in both cases: it must stay put after the empty month and carry the month's query after the
 * filled one.
 */
#include "app_driver.h"
#include "core/database/app_database.h"
#include "core/database/daos/passed_photos_dao.h"
#include "core/files/photo_source_key.h"
#include "core/navigation/router.h"
#include "support/test_async.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

// On both the wide and the compact shelf, a filled month opens the session
// over that month's passed photos; an empty month does nothing.
TEST(PassedShelfFlow, AFilledMonthOpensTheSessionOfItsPassedPhotos)
{
    AppDriver app;
    ASSERT_TRUE(app.waitForItem(QStringLiteral("homeQuilloButton")));
    PassedPhotosDao& passed = app.services().database()->passedPhotosDao();
    // Both photos fall on 9 March 2024, so spine 3 is filled and spine 4 stays empty.
    for (const QString& name : {QStringLiteral("a"), QStringLiteral("b")})
        await(passed.passPhoto(
            LocalPathSourceKey{QStringLiteral("/gone/%1.jpg").arg(name)}, QDateTime(QDate(2024, 3, 9), QTime(10, 0))));
    Router& router = *app.services().router();

    // The widths lie on both sides of 800: 1200 expects a spine 80 wide, 799 one of 44.
    for (const int width : {1200, 799}) {
        SCOPED_TRACE(width);
        app.window()->resize(width, 800);
        router.go(QStringLiteral("/quillo/passed-bookshelf"));
        ASSERT_TRUE(app.waitForItem(QStringLiteral("passedSpine3")));
        EXPECT_EQ(app.find(QStringLiteral("passedSpine3"))->property("width").toInt(), width >= 800 ? 80 : 44);
        app.shot(QStringLiteral("passed_shelf_%1").arg(width));

        ASSERT_TRUE(app.click(QStringLiteral("passedSpine4")));
        // Nothing should happen, so there is no change to wait for; the pause gives a wrong
        // navigation time to show.
        app.settle(200);
        EXPECT_EQ(router.currentLocation(), QStringLiteral("/quillo/passed-bookshelf"));

        ASSERT_TRUE(app.click(QStringLiteral("passedSpine3")));
        ASSERT_TRUE(
            app.waitFor([&] { return router.currentLocation() != QStringLiteral("/quillo/passed-bookshelf"); }));
        EXPECT_EQ(router.currentLocation(), QStringLiteral("/quillo/auto?mode=passed&year=2024&month=3"));
    }
}
