/*
 * Starts a folder session of three photos, presses Space, and samples the item tree while two
 * photo stages coexist. Items are looked up afresh by object name in each sample, because stages
 * come and go during the run.
 */
#include "app_driver.h"
#include "support/photo_files.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

void collect(QQuickItem* item, const QString& objectName, QList<QQuickItem*>& out)
{
    if (item->objectName() == objectName)
        out.append(item);
    for (QQuickItem* child : item->childItems())
        collect(child, objectName, out);
}

QList<QQuickItem*> all(AppDriver& app, const QString& objectName)
{
    QList<QQuickItem*> out;
    collect(app.window()->contentItem(), objectName, out);
    return out;
}

// While one photo's stage fades into the next, both stages are on screen;
// only the incoming one may show its bottom bar (two would draw over each other).
TEST(StageTransition, OnlyOneBottomBarWhilePhotosCrossFade)
{
    QTemporaryDir folder;
    writeSessionPhotos(folder.path(), 3);

    AppDriver app;
    ASSERT_TRUE(app.startFolderSession(folder.path()));
    ASSERT_TRUE(app.waitForItem(QStringLiteral("quilloBottomBar")));
    app.settle(600);

    app.key(Qt::Key_Space);
    int samplesWithTwoStages = 0;
    int mostBars = 0;
    app.waitFor([&] {
        const QList<QQuickItem*> stages = all(app, QStringLiteral("quilloPhotoStage"));
        if (stages.size() >= 2) {
            ++samplesWithTwoStages;
            int bars = 0;
            for (QQuickItem* bar : all(app, QStringLiteral("quilloBottomBar")))
                bars += bar->isVisible() && bar->opacity() > 0 ? 1 : 0;
            mostBars = std::max(mostBars, bars);
        }
        // Stops only after an overlap was seen and a single stage is left. Before the fade starts
        // there is also one stage, but samplesWithTwoStages is still 0, so the wait goes on.
        return samplesWithTwoStages > 0 && stages.size() == 1;
    });
    ASSERT_GT(samplesWithTwoStages, 0);
    // Exactly 1 and not "at most 1": a maximum of 0 would mean that no sample of the overlap had a
    // visible bar.
    EXPECT_EQ(mostBars, 1);
    ASSERT_EQ(all(app, QStringLiteral("quilloPhotoStage")).size(), 1);
    EXPECT_TRUE(app.find(QStringLiteral("quilloBottomBar")) != nullptr);
}

} // namespace
