#include "app_driver.h"
#include "core/presentation/help_highlight_registry.h"
#include "core/presentation/help_texts.h"
#include "support/photo_files.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

HelpHighlightRegistry* registryOf(const QQuickItem* anyItem)
{
    QQmlEngine* engine = qmlEngine(anyItem);
    const int type = qmlTypeId("Velmora", 1, 0, "HelpHighlightRegistry");
    return engine && type >= 0 ? engine->singletonInstance<HelpHighlightRegistry*>(type) : nullptr;
}

// Every control the help points at is registered, laid out, on the screen
// that shows that help.
void expectTargetsResolve(AppDriver& app, HelpHighlightRegistry* registry, const FeatureHelpContent& help)
{
    int targets = 0;
    for (const FeatureHelpSection& section : help.sections) {
        if (!section.target)
            continue;
        ++targets;
        const QString name = helpTargetName(*section.target);
        EXPECT_TRUE(app.waitFor([&] { return registry->contains(name); }, 5000)) << qPrintable(name);
    }
    EXPECT_GT(targets, 0) << "a help that points at nothing has no place in this check";
}

} // namespace

// The help of each built screen whose controls the fake platform can bring
// up: the home screen and the desktop session stage.
TEST(HelpTargets, EveryTargetOfAScreensHelpIsRegisteredOnIt)
{
    QTemporaryDir folder;
    writeSessionPhotos(folder.path(), 2);
    AppDriver app;
    app.window()->resize(1200, 800);
    ASSERT_TRUE(app.waitForItem(QStringLiteral("homeQuilloButton")));
    HelpHighlightRegistry* registry = registryOf(app.find(QStringLiteral("homeQuilloButton")));
    ASSERT_NE(registry, nullptr);
    {
        SCOPED_TRACE("home");
        expectTargetsResolve(app, registry, HelpTexts::home());
    }
    ASSERT_TRUE(app.startFolderSession(folder.path()));
    {
        SCOPED_TRACE("session stage");
        expectTargetsResolve(app, registry, HelpTexts::quilloDesktop());
    }
}
