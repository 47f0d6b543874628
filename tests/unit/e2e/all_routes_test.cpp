#include "app/router/route_table.h"
#include "app_driver.h"
#include "core/account/auto_reconcile.h"
#include "core/navigation/router.h"

#include <QQuickWindow>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// Collects what the QML engine reports while it is installed.
class QmlMessages {
public:
    QmlMessages() { s_current = this, m_previous = qInstallMessageHandler(&QmlMessages::handle); }
    ~QmlMessages() { qInstallMessageHandler(m_previous), s_current = nullptr; }
    QStringList take() { return std::exchange(m_lines, {}); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        // Errors from QML files and bindings, and any warning at all from a screen.
        if (s_current && (text.contains(QLatin1String(".qml")) || type >= QtCriticalMsg))
            s_current->m_lines << text;
        if (s_current && s_current->m_previous)
            s_current->m_previous(type, context, text);
    }
    static inline QmlMessages* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_lines;
};

QString concreteLocation(const QString& pattern)
{
    QString location = pattern;
    location.replace(QStringLiteral(":year"), QStringLiteral("2024"));
    location.replace(QStringLiteral(":month"), QStringLiteral("6"));
    location.replace(QStringLiteral(":photoId"), QStringLiteral("1"));
    return location;
}

} // namespace

// Every page of the route table loads and lays out at both window widths
// without a single QML error or warning.
TEST(AllRoutes, EveryPageLoadsWithoutQmlErrors)
{
    AppDriver app;
    QmlMessages messages;
    ASSERT_TRUE(app.waitForItem(QStringLiteral("homeQuilloButton")));
    app.services().router()->setDeveloperRoutes(true);
    messages.take();
    for (const int width : {1200, 799}) {
        app.window()->resize(width, 800);
        for (const RouteDefinition& route : routeTable()) {
            const QString location = concreteLocation(route.pattern);
            SCOPED_TRACE(qPrintable(QStringLiteral("%1 at %2 wide").arg(location).arg(width)));
            app.services().router()->go(location);
            app.settle(600);
            EXPECT_FALSE(app.topScreen().isEmpty());
            EXPECT_NE(app.topScreen(), QString::fromLatin1(kNotFoundScreen));
            const QStringList lines = messages.take();
            EXPECT_TRUE(lines.isEmpty()) << qPrintable(lines.join(QLatin1Char('\n')));
        }
    }
}

// Home and the bookshelf reconcile once after their first frame; the open
// book carries a host that waits for the app to become active again; other
// screens carry none.
TEST(AllRoutes, ReconcileHostsWrapTheScreensTheTableNames)
{
    AppDriver app;
    ASSERT_TRUE(app.waitForItem(QStringLiteral("homeQuilloButton")));
    // Hosts belong to their page; pages hang in the item tree, not the object tree.
    const std::function<void(QQuickItem*, QList<AutoReconcileHost*>&)> collect
        = [&](QQuickItem* item, QList<AutoReconcileHost*>& found) {
              found += item->findChildren<AutoReconcileHost*>(Qt::FindDirectChildrenOnly);
              for (QQuickItem* child : item->childItems())
                  collect(child, found);
          };
    const auto hosts = [&] {
        QList<AutoReconcileHost*> found;
        collect(app.window()->contentItem(), found);
        return found;
    };
    ASSERT_TRUE(app.waitFor([&] { return hosts().size() == 1 && hosts().first()->runs() >= 1; }));
    EXPECT_TRUE(hosts().first()->property("runOnStart").toBool());

    app.services().router()->push(QStringLiteral("/settings"));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("settingsPage")));
    app.settle(100);
    EXPECT_EQ(hosts().size(), 1) << "settings carries none";
    app.services().router()->go(QStringLiteral("/memories"));
    ASSERT_TRUE(app.waitFor([&] { return hosts().size() == 2; }))
        << hosts().size() << " hosts on " << qPrintable(app.topScreen());
}
