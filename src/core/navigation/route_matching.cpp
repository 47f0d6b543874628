/*
 * Turns a location into the one route that shows it. The location is parsed as a URL, its path is
 * cut into segments, and the pattern of each routable definition is compared with them one by one.
 * Of the routes that fit, the one with the fewest parameters is taken, and its own check can still
 * refuse the location. The pattern kept in the result is the key for finding the definition again
 * through byPattern.
 */
#include "core/navigation/route_matching.h"

#include <QUrl>
#include <QUrlQuery>

namespace velmora {

namespace {

// Empty parts are dropped, so "/a//b/" gives the same two segments as "/a/b", and "/" gives none.
QStringList segmentsOf(const QString& path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

bool matchPattern(const QString& pattern, const QStringList& segments, QVariantMap& params)
{
    const QStringList parts = segmentsOf(pattern);
    if (parts.size() != segments.size())
        return false;
    // Collected apart from params, so a mismatch halfway leaves the caller's map untouched.
    QVariantMap found;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].startsWith(QLatin1Char(':')))
            found.insert(parts[i].mid(1), segments[i]);
        else if (parts[i] != segments[i])
            return false;
    }
    params = found;
    return true;
}

} // namespace

RouteTable::RouteTable(QList<RouteDefinition> routes, QString notFoundPage)
    : m_routes(std::move(routes))
    , m_notFoundPage(std::move(notFoundPage))
{
}

const RouteDefinition* RouteTable::byPattern(const QString& pattern) const
{
    for (const auto& route : m_routes) {
        if (route.pattern == pattern)
            return &route;
    }
    return nullptr;
}

RouteMatch RouteTable::match(const QString& location, bool developerRoutes) const
{
    const QUrl url(location);
    RouteMatch m;
    m.location = location;
    m.path = url.path().isEmpty() ? QStringLiteral("/") : url.path();
    // A repeated key keeps its last value: "?a=1&a=2" leaves a as "2".
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        m.query.insert(key, value);

    const QStringList segments = segmentsOf(m.path);
    // Literal segments win over parameters: try routes with fewer parameters first.
    const RouteDefinition* best = nullptr;
    int bestParams = 1 << 30;
    for (const auto& route : m_routes) {
        QVariantMap params;
        if ((route.developerOnly && !developerRoutes) || !matchPattern(route.pattern, segments, params))
            continue;
        // Strictly fewer, so on a tie the route listed first in the table wins.
        if (params.size() < bestParams) {
            best = &route;
            bestParams = int(params.size());
            m.params = params;
        }
    }
    // The check sees the location, path, query and params, but pattern, screen and page are still
    // empty at this point.
    if (!best || (best->accepts && !best->accepts(m))) {
        m.screen = QString::fromLatin1(kNotFoundScreen);
        m.page = m_notFoundPage;
        if (best)
            m.pattern = best->pattern;
        return m;
    }
    m.pattern = best->pattern;
    m.screen = best->screen;
    m.page = best->page;
    m.autoReconcile = best->autoReconcile;
    m.reconcileAfterFirstFrame = best->reconcileAfterFirstFrame;
    return m;
}

} // namespace velmora
