/*
 * Builds the app's list of routes once and answers location lookups from it. Each entry ties a
 * path pattern to a screen name, a QML page and a parent path, and some add flags or a callback
 * that redirects or refuses a match. The three public functions share one table, which the first
 * call to any of them creates and which is not changed afterwards.
 */
#include "app/router/route_table.h"

#include "core/navigation/detail_scope.h"
#include "core/navigation/quillo_route_args.h"

#include <QRegularExpression>

namespace velmora {

namespace {

// Screens that are not built yet show a placeholder naming them.
const QString kPlaceholder = QStringLiteral("app/PlaceholderPage.qml");
const QString kNotFoundPage = QStringLiteral("app/NotFoundPage.qml");

QList<RouteDefinition> buildTable()
{
    QList<RouteDefinition> t;
    // Appends a route with the placeholder page, all flags off and no callbacks, so an entry
    // states only what differs. The returned reference points into the list, and the next append
    // may move the elements: finish setting up one route before adding another.
    auto add = [&t](QString pattern, QString screen, QString parent) -> RouteDefinition& {
        // The values are positional, so their order has to follow the fields of RouteDefinition.
        t.append(RouteDefinition{
            std::move(pattern), std::move(screen), kPlaceholder, std::move(parent), false, false, false, {}, {}});
        return t.last();
    };
    auto& home = add(QStringLiteral("/"), QStringLiteral("HomePage"), {});
    home.autoReconcile = home.reconcileAfterFirstFrame = true;
    home.page = QStringLiteral("features/home/presentation/HomePage.qml");
    // Both onboarding routes show the same page and have no parent.
    const QString onboardingPage = QStringLiteral("features/onboarding/presentation/OnboardingPage.qml");
    add(QStringLiteral("/onboarding"), QStringLiteral("OnboardingPage"), {}).page = onboardingPage;
    add(QStringLiteral("/onboarding/replay"), QStringLiteral("OnboardingPage"), {}).page = onboardingPage;
    add(QStringLiteral("/quillo"), QStringLiteral("QuilloModeSelectPage"), QStringLiteral("/")).page
        = QStringLiteral("features/quillo/presentation/QuilloModeSelectPage.qml");
    add(QStringLiteral("/quillo/auto"), QStringLiteral("QuilloPage"), QStringLiteral("/quillo")).page
        = QStringLiteral("features/quillo/presentation/QuilloPage.qml");
    add(QStringLiteral("/quillo/period"), QStringLiteral("YearSelectPage"), QStringLiteral("/quillo")).page
        = QStringLiteral("features/quillo/presentation/YearSelectPage.qml");
    auto& periodYear = add(
        QStringLiteral("/quillo/period/:year"), QStringLiteral("PeriodSelectPage"), QStringLiteral("/quillo/period"));
    periodYear.page = QStringLiteral("features/quillo/presentation/PeriodSelectPage.qml");
    // A year that periodYearFromPath rejects leads back to the year selection; an accepted one
    // gives no redirect, so the route keeps its own page.
    periodYear.redirect = [](const RouteMatch& m) -> std::optional<QString> {
        if (periodYearFromPath(m.params.value(QStringLiteral("year")).toString()))
            return std::nullopt;
        return QStringLiteral("/quillo/period");
    };
    add(QStringLiteral("/quillo/pick"), QStringLiteral("PhotoPickerPage"), QStringLiteral("/quillo")).page
        = QStringLiteral("features/quillo/presentation/PhotoPickerPage.qml");
    add(QStringLiteral("/quillo/passed-bookshelf"), QStringLiteral("PassedBookshelfPage"), QStringLiteral("/quillo"))
        .page
        = QStringLiteral("features/passed_bookshelf/presentation/PassedBookshelfPage.qml");
    auto& memories = add(QStringLiteral("/memories"), QStringLiteral("MemoryListPage"), QStringLiteral("/"));
    memories.page = QStringLiteral("features/memory_list/presentation/MemoryListPage.qml");
    memories.autoReconcile = memories.reconcileAfterFirstFrame = true;
    // This route has no screen name or page of its own, because its redirect answers a path in
    // every case.
    auto& passed = add(QStringLiteral("/memories/passed/:year/:month"), {}, QStringLiteral("/memories"));
    passed.redirect = [](const RouteMatch& m) -> std::optional<QString> {
        const auto year = parsePlainInt(m.params.value(QStringLiteral("year")).toString());
        const auto month = parsePlainInt(m.params.value(QStringLiteral("month")).toString());
        // Both values are tested for presence before they are dereferenced. For example,
        // /memories/passed/2024/5 passes and becomes a Quillo path in Passed mode, while
        // /memories/passed/2024/13 fails the month range and goes to /memories.
        if (year && month && *year >= 1 && *year <= 9999 && *month >= 1 && *month <= 12)
            return QuilloRouteArgs{QuilloMode::Passed, std::nullopt, year, month}.toQuilloPath();
        return QStringLiteral("/memories");
    };
    auto& detail
        = add(QStringLiteral("/memories/:photoId"), QStringLiteral("MemoryDetailPage"), QStringLiteral("/memories"));
    detail.page = QStringLiteral("features/memory_detail/presentation/MemoryDetailPage.qml");
    // Unlike home and the memory list, this route leaves reconcileAfterFirstFrame off.
    detail.autoReconcile = true;
    // The match holds only if the id parses and the query gives a valid scope for that id. The id
    // is checked first, since the scope check dereferences it.
    detail.accepts = [](const RouteMatch& m) {
        const auto photoId = detailPhotoIdFromText(m.params.value(QStringLiteral("photoId")).toString());
        return photoId && detailScopeFromQuery(*photoId, m.query);
    };
    add(QStringLiteral("/settings"), QStringLiteral("SettingsPage"), QStringLiteral("/")).page
        = QStringLiteral("features/settings/presentation/SettingsPage.qml");
    // Developer routes. Every shared component in its states, for looking at the design system:
    auto& gallery = add(QStringLiteral("/gallery"), QStringLiteral("GalleryPage"), QStringLiteral("/"));
    gallery.page = QStringLiteral("core/presentation/GalleryPage.qml");
    // Has an effect through matchLocation, whose developerRoutes argument is false unless the
    // caller passes it.
    gallery.developerOnly = true;
    // The meaning editor on its own, until the screens that open it exist:
    auto& addMeaning
        = add(QStringLiteral("/dev/add-meaning"), QStringLiteral("AddMeaningDevPage"), QStringLiteral("/"));
    addMeaning.page = QStringLiteral("features/add_meaning/presentation/AddMeaningDevPage.qml");
    addMeaning.developerOnly = true;
    // The hand-made book pieces, until the shelf shows them:
    auto& customBooks
        = add(QStringLiteral("/dev/custom-books"), QStringLiteral("CustomBooksDevPage"), QStringLiteral("/"));
    customBooks.page = QStringLiteral("features/custom_book/presentation/CustomBooksDevPage.qml");
    customBooks.developerOnly = true;
    // The open book's page layouts over made-up pages:
    auto& detailPages
        = add(QStringLiteral("/dev/detail-pages"), QStringLiteral("DetailPagesDevPage"), QStringLiteral("/"));
    detailPages.page = QStringLiteral("features/memory_detail/presentation/DetailPagesDevPage.qml");
    detailPages.developerOnly = true;
    return t;
}

} // namespace

const RouteTable& appRoutes()
{
    // A function-local static is initialised once, even when several threads make the first call
    // together, and the returned reference stays valid until program exit.
    static const RouteTable table(buildTable(), kNotFoundPage);
    return table;
}

const QList<RouteDefinition>& routeTable()
{
    return appRoutes().routes();
}

RouteMatch matchLocation(const QString& location, bool developerRoutes)
{
    return appRoutes().match(location, developerRoutes);
}

} // namespace velmora
