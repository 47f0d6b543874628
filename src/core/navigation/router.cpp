/*
 * Keeps a stack of matched pages and turns push, go and pop into a change of that stack followed
 * by the navigated signal. A requested location runs through the redirect loop, then the route
 * table, and the match becomes an entry with a fresh key. The constructor puts in one entry and
 * pop refuses to remove the last, so a current page remains throughout. A change of the onboarding
 * state sends the current location through the same redirects again.
 */
#include "core/navigation/router.h"

#include "core/context/app_context.h"
#include "core/navigation/onboarding_complete_provider.h"

#include <QUrl>

namespace velmora {

Router* Router::create(QQmlEngine* engine, QJSEngine*)
{
    return AppContext::singleton(engine, &AppContext::router);
}

namespace {
// Ends the loop when two redirects point at each other; after this many rounds the location
// reached so far is used.
constexpr int kMaxRedirects = 8;
const QString kOnboarding = QStringLiteral("/onboarding");

QString pathOf(const QString& location)
{
    // The query is left out, so "/onboarding?step=2" still compares equal to kOnboarding.
    const QString path = QUrl(location).path();
    return path.isEmpty() ? QStringLiteral("/") : path;
}

QVariantMap queryMap(const QMap<QString, QString>& query)
{
    QVariantMap map;
    for (auto it = query.begin(); it != query.end(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

RouteEntryValue entryValue(const Router::Entry& e)
{
    RouteEntryValue v;
    v.location = e.match.location;
    v.path = e.match.path;
    v.pattern = e.match.pattern;
    v.screen = e.match.screen;
    v.page = e.match.page;
    v.params = e.match.params;
    v.query = queryMap(e.match.query);
    v.extra = e.extra;
    v.key = double(e.key);
    v.autoReconcile = e.match.autoReconcile;
    v.reconcileAfterFirstFrame = e.match.reconcileAfterFirstFrame;
    return v;
}

QString fillPattern(const QString& pattern, const QVariantMap& params)
{
    QString out = pattern;
    // With year = 2024, "/quillo/period/:year" becomes "/quillo/period/2024"; a parameter the
    // pattern does not mention changes nothing.
    for (auto it = params.begin(); it != params.end(); ++it)
        out.replace(QLatin1Char(':') + it.key(), it.value().toString());
    return out;
}
} // namespace

Router::Router(const RouteTable& routes, OnboardingCompleteProvider* onboarding, QObject* parent)
    : QObject(parent)
    , m_routes(routes)
    , m_onboarding(onboarding)
{
    if (m_onboarding)
        connect(m_onboarding, &OnboardingCompleteProvider::changed, this, &Router::onOnboardingChanged);
    // Developer routes are still off here, and the first entry is set without a signal.
    const QString start = redirected(QStringLiteral("/"));
    m_stack.append(makeEntry(m_routes.match(start), {}));
}

std::optional<QString> Router::topLevelRedirect(const QString& location) const
{
    // Loading or failed counts as complete.
    const bool complete
        = !m_onboarding || m_onboarding->loading() || m_onboarding->hasError() || m_onboarding->complete();
    const QString path = pathOf(location);
    if (complete && path == kOnboarding)
        return QStringLiteral("/");
    if (!complete && path != kOnboarding)
        return kOnboarding;
    return std::nullopt;
}

QString Router::redirected(const QString& location) const
{
    QString current = location.isEmpty() ? QStringLiteral("/") : location;
    for (int i = 0; i < kMaxRedirects; ++i) {
        // A top-level redirect restarts the loop, so a route's own redirect is asked only once the
        // onboarding check has nothing to change.
        if (auto next = topLevelRedirect(current)) {
            current = *next;
            continue;
        }
        const RouteMatch match = m_routes.match(current, m_developerRoutes);
        const RouteDefinition* route = m_routes.byPattern(match.pattern);
        if (route && route->redirect) {
            // A redirect to the location itself counts as staying.
            if (auto next = route->redirect(match); next && *next != current) {
                current = *next;
                continue;
            }
        }
        break;
    }
    return current;
}

Router::Entry Router::makeEntry(const RouteMatch& match, const QVariant& extra)
{
    // Keys are not reused, so the same location pushed twice gives two distinct entries.
    return Entry{match, extra, m_nextKey++};
}

void Router::push(const QString& location, const QVariant& extra)
{
    m_stack.append(makeEntry(m_routes.match(redirected(location), m_developerRoutes), extra));
    Q_EMIT navigated(QStringLiteral("push"));
}

void Router::go(const QString& location, const QVariant& extra)
{
    const RouteMatch target = m_routes.match(redirected(location), m_developerRoutes);
    QList<Entry> stack{makeEntry(target, extra)};
    // The pages below it, so that back leads somewhere sensible.
    const RouteDefinition* route = m_routes.byPattern(target.pattern);
    // Walks from the target up to its root, putting each parent underneath. Parents take their
    // parameters from the target and are not redirected. The chain must end in a route without a
    // parent or with an unknown one, or this would not stop.
    while (route && !route->parent.isEmpty()) {
        const RouteDefinition* parentRoute = m_routes.byPattern(route->parent);
        if (!parentRoute)
            break;
        stack.prepend(
            makeEntry(m_routes.match(fillPattern(parentRoute->pattern, target.params), m_developerRoutes), {}));
        route = parentRoute;
    }
    m_stack = stack;
    Q_EMIT navigated(QStringLiteral("replace"));
}

bool Router::pop()
{
    if (m_stack.size() <= 1)
        return false;
    m_stack.removeLast();
    Q_EMIT navigated(QStringLiteral("pop"));
    return true;
}

QString Router::currentLocation() const
{
    return m_stack.isEmpty() ? QString() : m_stack.last().match.location;
}

RouteEntryValue Router::top() const
{
    return m_stack.isEmpty() ? RouteEntryValue() : entryValue(m_stack.last());
}

QList<RouteEntryValue> Router::entries() const
{
    QList<RouteEntryValue> list;
    list.reserve(m_stack.size());
    for (const Entry& e : m_stack)
        list.append(entryValue(e));
    return list;
}

void Router::onOnboardingChanged()
{
    const QString current = currentLocation();
    const QString target = redirected(current);
    // go rebuilds the whole stack, so it runs only when the redirects really lead elsewhere.
    if (target != current)
        go(target);
}

} // namespace velmora
