/*
 * Checks that a context attached to a QML engine can be found again from that engine and hands out
 * shared objects by type, with null for whatever was not attached or registered.
 */
#include "app/app_services.h"
#include "core/navigation/router.h"
#include "features/add_meaning/application/add_meaning_save_notifiers.h"
#include "support/fake_platform.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;

// Screens find their services only through the context the composition root attached.
TEST(AppContextTest, EngineReachesTheAttachedContextAndItsSharedServices)
{
    QTemporaryDir data;
    // Has to precede the construction of AppServices, so that data paths resolved through XDG land
    // in the temporary directory.
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    velmora::testing::FakePlatform platform;
    AppServices services(platform.registry, AppConfig::fromBuild());
    QQmlEngine engine;
    EXPECT_EQ(AppContext::of(&engine), nullptr);
    EXPECT_EQ(AppContext::of(nullptr), nullptr);

    services.attachTo(&engine);
    AppContext* context = AppContext::of(&engine);
    ASSERT_EQ(context, &services);
    EXPECT_EQ(context->router(), services.router());

    auto* save = context->shared<AddMeaningSaveNotifier>();
    auto* append = context->shared<AddMeaningAppendNotifier>();
    ASSERT_NE(save, nullptr);
    ASSERT_NE(append, nullptr);
    // The pointers have unrelated static types, so they are compared through their QObject base.
    EXPECT_NE(static_cast<QObject*>(save), static_cast<QObject*>(append));
    // Only what the root registered is shared.
    EXPECT_EQ(context->shared<Router>(), nullptr);
}
