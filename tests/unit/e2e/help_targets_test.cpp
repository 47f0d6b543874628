#include "app_driver.h"
#include "core/database/app_database.h"
#include "core/database/sql_connection.h"
#include "core/navigation/router.h"
#include "core/presentation/help_highlight_registry.h"
#include "core/presentation/help_texts.h"
#include "seeded_store.h"
#include "support/photo_files.h"
#include "support/test_async.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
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

QStringList targetsOf(const FeatureHelpContent& help)
{
    QStringList names;
    for (const FeatureHelpSection& section : help.sections) {
        if (section.target)
            names << helpTargetName(*section.target);
    }
    return names;
}

// Notes which of the help's targets are registered and laid out right now.
void noteResolved(AppDriver& app, HelpHighlightRegistry* registry, const FeatureHelpContent& help, QSet<QString>& seen)
{
    const QStringList names = targetsOf(help);
    // Stops early once all show; a state that shows only some waits it out.
    (void)app.waitFor(
        [&] {
            return std::all_of(names.begin(), names.end(), [&](const QString& n) { return registry->contains(n); });
        },
        3000);
    for (const QString& name : names) {
        if (registry->contains(name))
            seen.insert(name);
    }
}

} // namespace

// Every control a screen's help points at is registered on that screen in one
// of its states. Checked for the built screens whose states the fake platform
// can bring up: the session stage (undecided, then reacted: the pass and the
// next button take turns), home with a memory (the preview panel), and an open
// book in both looks (the sticky note is the album's).
TEST(HelpTargets, EveryTargetOfAScreensHelpIsRegisteredOnIt)
{
    QTemporaryDir folder;
    writeSessionPhotos(folder.path(), 2);
    AppDriver app;
    app.window()->resize(1200, 800);
    ASSERT_TRUE(app.waitForItem(QStringLiteral("homeQuilloButton")));
    HelpHighlightRegistry* registry = registryOf(app.find(QStringLiteral("homeQuilloButton")));
    ASSERT_NE(registry, nullptr);

    QSet<QString> stage;
    ASSERT_TRUE(app.startFolderSession(folder.path()));
    noteResolved(app, registry, HelpTexts::quilloDesktop(), stage);
    ASSERT_TRUE(app.click(QStringLiteral("moodChip_happy")));
    noteResolved(app, registry, HelpTexts::quilloDesktop(), stage);
    for (const QString& name : targetsOf(HelpTexts::quilloDesktop()))
        EXPECT_TRUE(stage.contains(name)) << "session stage: " << qPrintable(name);

    QSet<QString> home;
    app.services().router()->go(QStringLiteral("/"));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("homeQuilloButton")));
    noteResolved(app, registry, HelpTexts::home(), home);
    for (const QString& name : targetsOf(HelpTexts::home()))
        EXPECT_TRUE(home.contains(name)) << "home: " << qPrintable(name);

    QSet<QString> book;
    AppDatabase& db = *app.services().database();
    const QList<qint64> ids = seedMonth(db, 2);
    await(db.run([&](SqlConnection& c) {
        c.execute(QStringLiteral("UPDATE photos SET detail_layout = 'album' WHERE id = ?"), {ids[1]});
    }));
    for (const qint64 id : ids) {
        app.services().router()->go(QStringLiteral("/memories/%1").arg(id));
        ASSERT_TRUE(app.waitForItem(QStringLiteral("memoryDetailDesktop")));
        // The control bar shows with pointer activity.
        QTest::mouseMove(app.window(), QPoint(600, 300));
        QTest::mouseMove(app.window(), QPoint(610, 310));
        noteResolved(app, registry, HelpTexts::memoryDetailDesktop(), book);
    }
    for (const QString& name : targetsOf(HelpTexts::memoryDetailDesktop()))
        EXPECT_TRUE(book.contains(name)) << "open book: " << qPrintable(name);
}
