#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace velmora {

// What a matched location shows.
struct RouteMatch {
    QString location; // path and query as navigated
    QString path;
    QString pattern; // e.g. "/quillo/period/:year"; empty when nothing matched
    QVariantMap params; // path parameters
    QMap<QString, QString> query;
    QString screen; // name of the screen shown
    QString page; // QML file under qrc:/Velmora/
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
    bool developerOnly = false; // routable only with the developer option
    // Route-level redirect: another location, or nothing to stay.
    std::function<std::optional<QString>(const RouteMatch&)> redirect;
    // False sends a matched location to the not-found screen (e.g. an invalid id).
    std::function<bool(const RouteMatch&)> accepts;
};

inline constexpr char kNotFoundScreen[] = "NotFoundPage";

// A fixed list of routes and how a location finds its route.
class RouteTable {
public:
    RouteTable(QList<RouteDefinition> routes, QString notFoundPage);

    [[nodiscard]] const QList<RouteDefinition>& routes() const { return m_routes; }
    [[nodiscard]] const RouteDefinition* byPattern(const QString& pattern) const;
    // Locations that match no route, or that their route does not accept, give the not-found screen;
    // developer-only routes match only when developerRoutes is set.
    [[nodiscard]] RouteMatch match(const QString& location, bool developerRoutes = false) const;

private:
    QList<RouteDefinition> m_routes;
    QString m_notFoundPage;
};

} // namespace velmora
