#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace velmora {

// What a matched location shows.
struct RouteMatch {
    QString location;           // path and query as navigated
    QString path;
    QString pattern;            // e.g. "/quillo/period/:year"; empty when nothing matched
    QVariantMap params;         // path parameters
    QMap<QString, QString> query;
    QString screen;             // name of the screen shown
    QString page;               // QML file under qrc:/Velmora/
    bool autoReconcile = false; // wrapped in the account reconcile host
    bool reconcileAfterFirstFrame = false;
};

struct RouteDefinition {
    QString pattern;
    QString screen;
    QString page;
    QString parent; // pattern of the page below this one when the stack is built anew
    bool autoReconcile = false;
    bool reconcileAfterFirstFrame = false;
    // Only routable with the developer option (--developer); otherwise not found.
    bool developerOnly = false;
    // Route-level redirect: another location, or nothing to stay.
    std::function<std::optional<QString>(const RouteMatch&)> redirect;
};

// The fixed route table of the app.
[[nodiscard]] const QList<RouteDefinition>& routeTable();
[[nodiscard]] const RouteDefinition* routeByPattern(const QString& pattern);

// Matches a location against the table. Locations that match no route, and
// detail routes with an invalid photo id or scope, give the not-found screen;
// so do developer routes unless developerRoutes is set.
[[nodiscard]] RouteMatch matchLocation(const QString& location, bool developerRoutes = false);

inline constexpr char kNotFoundScreen[] = "NotFoundPage";

} // namespace velmora
