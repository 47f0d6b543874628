/*
 * Covers navigation from location text to the stack of screens. Queries are parsed into typed
 * arguments or scopes, the route table maps a location to a screen, and the router adds redirects,
 * the onboarding gate and the page stack on top. Tests of parsing and matching call the functions
 * directly; most router tests use a fixture that has already loaded the onboarding flag, because
 * redirects depend on whether that flag is done, not done, still loading or failed.
 */
#include "app/router/route_table.h"
#include "core/navigation/detail_scope.h"
#include "core/navigation/locations.h"
#include "core/navigation/onboarding_complete_provider.h"
#include "core/navigation/quillo_route_args.h"
#include "core/navigation/router.h"
#include "support/fake_platform.h"
#include "support/test_async.h"

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

QMap<QString, QString> query(std::initializer_list<std::pair<QString, QString>> items)
{
    QMap<QString, QString> map;
    for (const auto& [k, v] : items)
        map.insert(k, v);
    return map;
}

// A router whose onboarding flag is already read.
struct RouterFixture {
    explicit RouterFixture(std::optional<bool> onboardingDone)
    {
        // With no value the key stays absent from the preferences, which is a different state from
        // a stored false.
        if (onboardingDone)
            platform.preferences.values.insert(QStringLiteral("onboarding_complete"), *onboardingDone);
        await(onboarding.load());
    }
    // The order matters: the provider points at the platform's preferences and the router at the
    // provider, so each is built after, and destroyed before, what it uses.
    FakePlatform platform;
    OnboardingCompleteProvider onboarding{&platform.preferences};
    Router router{appRoutes(), &onboarding};
};

} // namespace

TEST(PeriodRange, SwapsAndSpansWholeMonths)
{
    // The months are given in reverse on purpose; the earlier one becomes the start.
    const auto range = QuilloPeriodRange::fromYearMonth(QStringLiteral("2024-05"), QStringLiteral("2023-11"));
    ASSERT_TRUE(range);
    EXPECT_EQ(range->from, QDateTime(QDate(2023, 11, 1), QTime(0, 0), Qt::LocalTime));
    // The end is the last millisecond of the later month, so a photo taken late on the 31st still
    // falls inside.
    EXPECT_EQ(range->to, QDateTime(QDate(2024, 5, 31), QTime(23, 59, 59, 999), Qt::LocalTime));
    EXPECT_EQ(range->fromYearMonthLabel(), QStringLiteral("2023-11"));
    EXPECT_EQ(range->toYearMonthLabel(), QStringLiteral("2024-05"));
}

TEST(PeriodRange, LeapFebruaryEndsOnThe29th)
{
    EXPECT_EQ(QuilloPeriodRange::fromYearMonth(QStringLiteral("2024-02"), QStringLiteral("2024-02"))->to.date(),
        QDate(2024, 2, 29));
    EXPECT_EQ(QuilloPeriodRange::fromYearMonth(QStringLiteral("2023-02"), QStringLiteral("2023-02"))->to.date(),
        QDate(2023, 2, 28));
}

TEST(PeriodRange, RejectsMalformedTexts)
{
    // Month and year need their full digits, 4 and 2, with nothing around them. Months 00 and 13
    // and year 0000 are out of range, and full-width digits are refused even though they are
    // digits in Unicode.
    for (const char* bad :
        {"2024-5", "24-05", "2024-13", "2024-00", "0000-01", "2024-05-01", " 2024-05", "２０２４-05"})
        EXPECT_FALSE(QuilloPeriodRange::fromYearMonth(QString::fromUtf8(bad), QStringLiteral("2024-06"))) << bad;
    EXPECT_TRUE(QuilloPeriodRange::fromYearMonth(QStringLiteral("0001-01"), QStringLiteral("9999-12")));
}

TEST(RouteArgs, QueryRoundTripAndFallbacks)
{
    const auto period = QuilloRouteArgs::fromQuery(query({{QStringLiteral("mode"), QStringLiteral("period")},
        {QStringLiteral("from"), QStringLiteral("2024-05")}, {QStringLiteral("to"), QStringLiteral("2023-11")}}));
    EXPECT_EQ(period.mode, QuilloMode::Period);
    // The labels are written from the ordered range, so the query comes back with from and to
    // exchanged.
    EXPECT_EQ(period.toQueryString(), QStringLiteral("?mode=period&from=2023-11&to=2024-05"));

    const auto badPeriod = QuilloRouteArgs::fromQuery(query({{QStringLiteral("mode"), QStringLiteral("period")},
        {QStringLiteral("from"), QStringLiteral("2024-5")}, {QStringLiteral("to"), QStringLiteral("2024-06")}}));
    // One bad month, here "2024-5", drops the whole period and gives default arguments; the valid
    // end is not kept.
    EXPECT_EQ(badPeriod, QuilloRouteArgs{});

    const auto passed = QuilloRouteArgs::fromQuery(query({{QStringLiteral("mode"), QStringLiteral("passed")},
        {QStringLiteral("year"), QStringLiteral("2024")}, {QStringLiteral("month"), QStringLiteral("2")}}));
    EXPECT_EQ(passed.mode, QuilloMode::Passed);
    // The month is written without padding, as 2 and not 02.
    EXPECT_EQ(passed.toQuilloPath(), QStringLiteral("/quillo/auto?mode=passed&year=2024&month=2"));

    // A month out of range, not numeric or empty falls back to the auto mode although the year is
    // valid.
    for (const char* month : {"13", "0", "x", ""}) {
        const auto bad = QuilloRouteArgs::fromQuery(query({{QStringLiteral("mode"), QStringLiteral("passed")},
            {QStringLiteral("year"), QStringLiteral("2024")}, {QStringLiteral("month"), QString::fromUtf8(month)}}));
        EXPECT_EQ(bad.mode, QuilloMode::Auto) << month;
    }
    EXPECT_EQ(QuilloRouteArgs::fromQuery({}).mode, QuilloMode::Auto);
    EXPECT_EQ(
        QuilloRouteArgs::fromQuery(query({{QStringLiteral("mode"), QStringLiteral("other")}})).mode, QuilloMode::Auto);
}

TEST(RouteArgs, PassedWithoutMonthAndPeriodWithoutRangeSerialiseAsAuto)
{
    // A year alone does not identify a month of passed photos, so writing it out falls back to
    // auto instead of producing a query that could not be read back.
    EXPECT_EQ((QuilloRouteArgs{QuilloMode::Passed, std::nullopt, 2024, std::nullopt}.toQueryString()),
        QStringLiteral("?mode=auto"));
    EXPECT_EQ((QuilloRouteArgs{QuilloMode::Period, std::nullopt, std::nullopt, std::nullopt}.toQueryString()),
        QStringLiteral("?mode=auto"));
}

TEST(RouteArgs, EqualityAndHashCoverAllFields)
{
    const QuilloRouteArgs a{QuilloMode::Passed, std::nullopt, 2024, 2};
    const QuilloRouteArgs b{QuilloMode::Passed, std::nullopt, 2024, 2};
    const QuilloRouteArgs c{QuilloMode::Passed, std::nullopt, 2024, 3};
    EXPECT_EQ(a, b);
    // Equal values must hash alike, or a hashed container could miss an existing key.
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_NE(a, c);
}

TEST(DetailScope, QueryCombinations)
{
    const auto month = detailScopeFromQuery(12, {});
    ASSERT_TRUE(month);
    EXPECT_EQ(month->kind, DetailScopeKind::Month);

    // A book id decides the kind even when a mood is present; the mood is kept alongside it.
    const auto book = detailScopeFromQuery(
        12, query({{QStringLiteral("book"), QStringLiteral("3")}, {QStringLiteral("mood"), QStringLiteral("calm")}}));
    ASSERT_TRUE(book);
    EXPECT_EQ(book->kind, DetailScopeKind::CustomBook);
    EXPECT_EQ(book->bookId, 3);
    EXPECT_EQ(book->mood, QStringLiteral("calm"));

    const auto mood = detailScopeFromQuery(12,
        query({{QStringLiteral("scope"), QStringLiteral("mood")}, {QStringLiteral("mood"), QStringLiteral("happy")}}));
    ASSERT_TRUE(mood);
    EXPECT_EQ(mood->kind, DetailScopeKind::MoodBook);

    // A book id below 1 or not a number means no book.
    EXPECT_EQ(
        detailScopeFromQuery(12, query({{QStringLiteral("book"), QStringLiteral("0")}}))->kind, DetailScopeKind::Month);
    EXPECT_EQ(
        detailScopeFromQuery(12, query({{QStringLiteral("book"), QStringLiteral("x")}}))->kind, DetailScopeKind::Month);

    // A mood scope combined with a book is contradictory and gives no scope at all, instead of one
    // of them winning.
    EXPECT_FALSE(detailScopeFromQuery(12,
        query({{QStringLiteral("scope"), QStringLiteral("mood")}, {QStringLiteral("mood"), QStringLiteral("happy")},
            {QStringLiteral("book"), QStringLiteral("3")}})));
    // Moods are matched by exact case, so "Happy" is unknown. The next two lines refuse a mood
    // scope without a mood and a scope value other than "mood".
    EXPECT_FALSE(detailScopeFromQuery(12,
        query({{QStringLiteral("scope"), QStringLiteral("mood")}, {QStringLiteral("mood"), QStringLiteral("Happy")}})));
    EXPECT_FALSE(detailScopeFromQuery(12, query({{QStringLiteral("scope"), QStringLiteral("mood")}})));
    EXPECT_FALSE(detailScopeFromQuery(12, query({{QStringLiteral("scope"), QStringLiteral("month")}})));
}

TEST(RouteTable, ScreensAndNotFound)
{
    // Matching is done without a router, so no onboarding gate or redirect plays a part. An
    // invalid query or a non-numeric id leads to the not-found screen, even where the path shape
    // fits a route.
    const struct {
        const char* location;
        const char* screen;
    } cases[] = {
        {"/", "HomePage"},
        {"/quillo", "QuilloModeSelectPage"},
        {"/quillo/auto?mode=auto", "QuilloPage"},
        {"/quillo/period", "YearSelectPage"},
        {"/quillo/period/2024", "PeriodSelectPage"},
        {"/quillo/pick", "PhotoPickerPage"},
        {"/quillo/passed-bookshelf", "PassedBookshelfPage"},
        {"/memories", "MemoryListPage"},
        {"/memories/12", "MemoryDetailPage"},
        {"/memories/12?book=3", "MemoryDetailPage"},
        {"/memories/12?scope=mood&mood=calm", "MemoryDetailPage"},
        {"/memories/12?scope=mood&mood=happy&book=3", "NotFoundPage"},
        {"/memories/x", "NotFoundPage"},
        {"/settings", "SettingsPage"},
        {"/onboarding/replay", "OnboardingPage"},
        {"/nowhere", "NotFoundPage"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matchLocation(QString::fromUtf8(c.location)).screen, QString::fromUtf8(c.screen)) << c.location;
}

// The developer routes are not found in a normal run; the developer option opens them.
TEST(Router, DeveloperRoutesOnlyWithTheDeveloperOption)
{
    RouterFixture f(true);
    for (const char* location : {"/gallery", "/dev/add-meaning", "/dev/custom-books", "/dev/detail-pages"}) {
        const QString where = QString::fromUtf8(location);
        EXPECT_EQ(matchLocation(where).screen, QString::fromLatin1(kNotFoundScreen)) << location;
        // The option is switched on the same router between two calls of go, so each location is
        // tried with it off and then on. Navigating again is what makes the new setting show in
        // the stack.
        f.router.setDeveloperRoutes(false);
        f.router.go(where);
        EXPECT_EQ(f.router.stack().last().match.screen, QString::fromLatin1(kNotFoundScreen)) << location;
        f.router.setDeveloperRoutes(true);
        f.router.go(where);
        EXPECT_NE(f.router.stack().last().match.screen, QString::fromLatin1(kNotFoundScreen)) << location;
        // A screen other than not-found would not be enough: the matched pattern must be the
        // requested route itself.
        EXPECT_EQ(f.router.stack().last().match.pattern, where) << location;
    }
}

// What the builders make is what the table routes to the intended screen.
TEST(RouteTable, BuiltLocationsReachTheirScreens)
{
    const struct {
        QString location;
        const char* expected;
        const char* screen;
    } cases[] = {
        {memoryDetailLocation(12), "/memories/12", "MemoryDetailPage"},
        {memoryDetailLocation(12, 3), "/memories/12?book=3", "MemoryDetailPage"},
        {moodBookDetailLocation(12, QStringLiteral("calm")), "/memories/12?scope=mood&mood=calm", "MemoryDetailPage"},
        {periodYearLocation(2024), "/quillo/period/2024", "PeriodSelectPage"},
        {folderSessionLocation(), "/quillo/auto?mode=auto", "QuilloPage"},
    };
    // Comparing the text as well as the screen catches a builder whose wrong location happens to
    // reach the right page.
    for (const auto& c : cases) {
        EXPECT_EQ(c.location, QString::fromUtf8(c.expected));
        EXPECT_EQ(matchLocation(c.location).screen, QString::fromUtf8(c.screen)) << c.expected;
    }
}

TEST(Router, RouteLevelRedirects)
{
    RouterFixture f(true);
    // Bad path values lead to the nearest list page instead of an error: month 13 goes to
    // /memories, and years 0 and 10000 go to the year selection, while 9999 is still accepted.
    // With onboarding done, its first-run page leads home but the replay stays reachable.
    const struct {
        const char* from;
        const char* to;
    } cases[] = {
        {"/memories/passed/2024/2", "/quillo/auto?mode=passed&year=2024&month=2"},
        {"/memories/passed/2024/13", "/memories"},
        {"/memories/passed/abc/1", "/memories"},
        {"/quillo/period/0", "/quillo/period"},
        {"/quillo/period/10000", "/quillo/period"},
        {"/quillo/period/abc", "/quillo/period"},
        {"/quillo/period/9999", "/quillo/period/9999"},
        {"/onboarding", "/"},
        {"/onboarding/replay", "/onboarding/replay"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.router.redirected(QString::fromUtf8(c.from)), QString::fromUtf8(c.to)) << c.from;
}

TEST(Router, OnboardingNotCompleteSendsEverywhereToOnboarding)
{
    // Even the replay route is sent to the first-run page. That page has to map to itself, or the
    // redirect would have no place to end.
    RouterFixture f(false);
    for (const char* location : {"/", "/quillo", "/memories/12", "/onboarding/replay", "/settings"})
        EXPECT_EQ(f.router.redirected(QString::fromUtf8(location)), QStringLiteral("/onboarding")) << location;
    EXPECT_EQ(f.router.redirected(QStringLiteral("/onboarding")), QStringLiteral("/onboarding"));
    // The router starts at this location without any call to go.
    EXPECT_EQ(f.router.currentLocation(), QStringLiteral("/onboarding"));
}

TEST(Router, AbsentFlagCountsAsNotComplete)
{
    RouterFixture f(std::nullopt);
    EXPECT_EQ(f.router.currentLocation(), QStringLiteral("/onboarding"));
}

TEST(Router, LoadingOrFailedFlagCountsAsComplete)
{
    FakePlatform platform;
    // The provider is not loaded yet, so this is the state at startup while the flag is being
    // read.
    OnboardingCompleteProvider loading(&platform.preferences);
    Router router(appRoutes(), &loading);
    EXPECT_EQ(router.redirected(QStringLiteral("/onboarding")), QStringLiteral("/"));

    platform.preferences.failing = true;
    // The failure is kept as an error state in the provider and not thrown at the caller, and the
    // router then lets /quillo through. A broken preferences store therefore does not lock the
    // user into onboarding.
    await(loading.load());
    EXPECT_TRUE(loading.hasError());
    EXPECT_EQ(router.redirected(QStringLiteral("/quillo")), QStringLiteral("/quillo"));
}

TEST(Router, CompletingOnboardingLeavesTheOnboardingScreen)
{
    RouterFixture f(false);
    ASSERT_EQ(f.router.currentLocation(), QStringLiteral("/onboarding"));
    // No navigation call follows: the router itself leaves for the home page when the provider's
    // flag changes, and the flag is also written to the preferences.
    await(f.onboarding.markOnboardingComplete());
    EXPECT_EQ(f.platform.preferences.values.value(QStringLiteral("onboarding_complete")), QVariant(true));
    EXPECT_EQ(f.router.currentLocation(), QStringLiteral("/"));
}

TEST(Router, PushCarriesExtraAndPopReturns)
{
    RouterFixture f(true);
    f.router.push(QStringLiteral("/quillo"));
    f.router.push(QStringLiteral("/quillo/auto?mode=auto"), QStringLiteral("/photos/trip"));
    // The home page at the bottom and the two pushed pages make 3. The extra value travels beside
    // the location and is not part of its query.
    ASSERT_EQ(f.router.depth(), 3);
    EXPECT_EQ(f.router.stack().last().extra, QVariant(QStringLiteral("/photos/trip")));
    EXPECT_EQ(f.router.stack().last().match.query.value(QStringLiteral("mode")), QStringLiteral("auto"));
    EXPECT_TRUE(f.router.pop());
    EXPECT_EQ(f.router.currentLocation(), QStringLiteral("/quillo"));
    EXPECT_TRUE(f.router.pop());
    // The home page cannot be popped; false tells the caller that nothing was removed.
    EXPECT_FALSE(f.router.pop());
}

TEST(Router, GoReplacesTheStackWithThePagesBelow)
{
    RouterFixture f(true);
    f.router.push(QStringLiteral("/settings"));
    // The pushed settings page is dropped, and the stack is built anew from the target's parent
    // routes: /, /quillo, /quillo/period and then the year page. Going back therefore leads up the
    // hierarchy and not to the earlier page.
    f.router.go(QStringLiteral("/quillo/period/2024"));
    QStringList screens;
    for (const auto& e : f.router.stack())
        screens << e.match.screen;
    EXPECT_EQ(screens,
        (QStringList{QStringLiteral("HomePage"), QStringLiteral("QuilloModeSelectPage"),
            QStringLiteral("YearSelectPage"), QStringLiteral("PeriodSelectPage")}));
    f.router.go(QStringLiteral("/"));
    EXPECT_EQ(f.router.depth(), 1);
}
