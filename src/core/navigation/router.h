#pragma once

#include "core/navigation/route_entry_value.h"
#include "core/navigation/route_matching.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace velmora {

class OnboardingCompleteProvider;

// The app's navigation stack over the route table. Every navigation passes
// the onboarding redirect, then the route-level redirects.
class Router : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString currentLocation READ currentLocation NOTIFY navigated)
    Q_PROPERTY(int depth READ depth NOTIFY navigated)
public:
    // The instance of the engine's app context.
    static Router* create(QQmlEngine* engine, QJSEngine*);
    struct Entry {
        RouteMatch match;
        QVariant extra;
        quint64 key = 0;
    };

    // routes must outlive the router.
    Router(const RouteTable& routes, OnboardingCompleteProvider* onboarding, QObject* parent = nullptr);

    // Makes the developer routes (/gallery, /dev/…) routable; off by default.
    void setDeveloperRoutes(bool enabled) { m_developerRoutes = enabled; }

    // Where a navigation to location ends after all redirects.
    [[nodiscard]] QString redirected(const QString& location) const;

    Q_INVOKABLE void push(const QString& location, const QVariant& extra = {});
    // Replaces the whole stack with the location and the pages below it.
    Q_INVOKABLE void go(const QString& location, const QVariant& extra = {});
    Q_INVOKABLE bool pop();
    Q_INVOKABLE bool canPop() const { return m_stack.size() > 1; }

    [[nodiscard]] const QList<Entry>& stack() const { return m_stack; }
    [[nodiscard]] QString currentLocation() const;
    [[nodiscard]] int depth() const { return int(m_stack.size()); }
    // The stack for the view, bottom first.
    Q_INVOKABLE QList<velmora::RouteEntryValue> entries() const;
    // The shown page; the default value for an empty stack.
    Q_INVOKABLE velmora::RouteEntryValue top() const;

Q_SIGNALS:
    // operation: "push", "pop" or "replace".
    void navigated(const QString& operation);

private:
    [[nodiscard]] std::optional<QString> topLevelRedirect(const QString& location) const;
    [[nodiscard]] Entry makeEntry(const RouteMatch& match, const QVariant& extra);
    void onOnboardingChanged();

    const RouteTable& m_routes;
    OnboardingCompleteProvider* m_onboarding;
    QList<Entry> m_stack;
    quint64 m_nextKey = 1;
    bool m_developerRoutes = false;
};

} // namespace velmora
