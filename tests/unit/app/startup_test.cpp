/*
 * Drives StartupSequence against a fake platform whose services all write to one log, so order
 * across services can be checked by comparing positions in that log. A test calls runEarlySteps()
 * first and goes on to runWindowSteps() only when it returned true; a false return leaves its
 * reason in guardMessage(). The UI is handed in as a callback, which lets a test see when, or
 * whether, it was built.
 */
#include "app/startup_sequence.h"
#include "core/photo/folder_access_grants.h"
#include "support/fake_platform.h"
#include "support/test_async.h"

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {
// Both addresses are https, so runEarlySteps() accepts this config. The guard test swaps the API
// address alone, which ties its failure to that one value.
const AppConfig kSafe{QStringLiteral("https://api.velmora.example"), QStringLiteral("https://velmora.example")};
}

TEST(Startup, FailingGuardStopsBeforeTheWindow)
{
    FakePlatform platform;
    StartupSequence startup(platform.registry, AppConfig{QStringLiteral("http://example.com"), kSafe.webBaseUrl});
    EXPECT_FALSE(startup.runEarlySteps());
    EXPECT_TRUE(
        startup.guardMessage().contains(QStringLiteral("API_BASE_URL=http://example.com → https でない（http://）")));
    // The caller stops here: nothing touched the window or the grants.
    EXPECT_FALSE(platform.log.contains(QStringLiteral("window.")));
    EXPECT_FALSE(platform.log.contains(QStringLiteral("grant.")));
}

// The window is mapped only once the screens exist, so its first frame is
// the page and never the black of a window with nothing to draw.
TEST(Startup, GrantsAreRestoredThenTheUiIsBuiltBeforeTheWindowShows)
{
    FakePlatform platform;
    // The stored value is a JSON object from folder path to bookmark. This path comes back in the
    // log as "grant.start /photos".
    platform.preferences.values.insert(
        QString::fromLatin1(kFolderAccessGrantsKey), QStringLiteral(R"({"/photos":"bm:/photos"})"));
    platform.window.maximized = true;
    StartupSequence startup(platform.registry, kSafe);
    ASSERT_TRUE(startup.runEarlySteps());
    bool uiStarted = false;
    await(startup.runWindowSteps([&] {
        platform.log.add(QStringLiteral("ui.start"));
        uiStarted = true;
    }));
    ASSERT_TRUE(uiStarted);
    const QStringList expected = {QStringLiteral("grant.start /photos"), QStringLiteral("window.init"),
        QStringLiteral("window.ready"), QStringLiteral("window.unmaximize"), QStringLiteral("window.size 1200x800"),
        QStringLiteral("window.minSize 800x500@1"), QStringLiteral("window.title Velmora"), QStringLiteral("ui.start"),
        QStringLiteral("window.show"), QStringLiteral("window.focus")};
    // Starting at -1 lets the first step sit at index 0. Each step must lie strictly after the one
    // before it, but other calls may lie between: positions 0, 2, 5 pass, while 0, 5, 2 stop at
    // the third step.
    qsizetype last = -1;
    for (const QString& step : expected) {
        const qsizetype at = platform.log.indexOf(step);
        ASSERT_GT(at, last) << qPrintable(step) << "\n" << qPrintable(platform.log.calls.join(QLatin1Char('\n')));
        last = at;
    }
}

TEST(Startup, FailingGrantRestoreDoesNotStopStartUp)
{
    FakePlatform platform;
    platform.preferences.values.insert(
        QString::fromLatin1(kFolderAccessGrantsKey), QStringLiteral(R"({"/photos":"bm:/photos"})"));
    // The grant can be read but not resolved, so the failure comes from inside the restore step
    // itself.
    platform.persistentAccess.throwOnResolve = true;
    StartupSequence startup(platform.registry, kSafe);
    ASSERT_TRUE(startup.runEarlySteps());
    bool uiStarted = false;
    await(startup.runWindowSteps([&] { uiStarted = true; }));
    EXPECT_TRUE(uiStarted);
    EXPECT_TRUE(platform.log.contains(QStringLiteral("window.show")));

    // An unreadable preference store is swallowed the same way.
    FakePlatform broken;
    // Here the read fails before there is any grant to resolve. A fresh platform keeps the first
    // run's log and state out of it.
    broken.preferences.failing = true;
    StartupSequence second(broken.registry, kSafe);
    ASSERT_TRUE(second.runEarlySteps());
    bool secondStarted = false;
    await(second.runWindowSteps([&] { secondStarted = true; }));
    EXPECT_TRUE(secondStarted);
}

TEST(Startup, LeavesFullScreenAndRestoresMinimised)
{
    FakePlatform platform;
    platform.window.fullScreen = true;
    platform.window.minimized = true;
    // The ratio is passed along beside the minimum size and does not scale it: 800x500 stays the
    // same and only the suffix goes from @1 to @2.
    platform.screen.ratio = 2.0;
    StartupSequence startup(platform.registry, kSafe);
    ASSERT_TRUE(startup.runEarlySteps());
    // No UI callback is given, so the window steps must also finish without one.
    await(startup.runWindowSteps({}));
    EXPECT_LT(platform.log.indexOf(QStringLiteral("window.fullScreen 0")),
        platform.log.indexOf(QStringLiteral("window.restore")));
    EXPECT_TRUE(platform.log.contains(QStringLiteral("window.minSize 800x500@2")));
}
