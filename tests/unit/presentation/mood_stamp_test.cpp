/*
 * Covers the mood stamps from their lookup table to their motion over a photo. The photo's size
 * and the free room around it give a path, the path and a progress from 0 to 1 give a frame, and
 * the model decides when that progress runs, jumps to its end or starts over. Changed inputs take
 * effect on the next turn of the event loop, or at once through settle(), which the tests call to
 * avoid waiting.
 */
#include "core/presentation/mood_stamp_motion_model.h"
#include "core/presentation/mood_stamps.h"
#include "core/presentation/mood_table.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmora;

TEST(MoodStamps, TableLookupsForQml)
{
    EXPECT_FALSE(MoodStamps::isMood(QStringLiteral("Like")));
    EXPECT_TRUE(MoodStamps::isMood(QStringLiteral("calm")));
    EXPECT_EQ(MoodStamps::moodLabelFromKey(QStringLiteral("sleepy")), QStringLiteral("sleepy"));
    // An empty key still yields a fixed, fully opaque ink, so a caller without a mood has a colour
    // to draw with.
    EXPECT_EQ(MoodStamps::inkFor(QString()).rgba(), 0xFF8B7772u);
    EXPECT_TRUE(MoodStamps::stampSource(QStringLiteral("Tired")).isEmpty());
    const QList<MoodStampOption> options = MoodStamps::options();
    ASSERT_EQ(options.size(), 10);
    EXPECT_EQ(options[5].key, QStringLiteral("calm"));
    EXPECT_EQ(options[5].label, QStringLiteral("しみじみ"));
    EXPECT_EQ(options[5].ink.rgba(), MoodStampPalette::inkFor(QStringLiteral("calm")));
}

// Every mood's stamp picture, and the ring, is in the resources and decodes.
TEST(MoodStamps, EveryStampResourceExists)
{
    // QImageReader takes resource paths that begin with ":/", not "qrc:" URLs; dropping three
    // characters turns "qrc:/a" into ":/a".
    auto resource = [](const QString& url) { return url.startsWith(QLatin1String("qrc:")) ? url.mid(3) : url; };
    QStringList sources{MoodStamps::ringSource()};
    for (const MoodStampOption& option : MoodStamps::options())
        sources << MoodStamps::stampSource(option.key);
    for (const QString& source : sources) {
        ASSERT_FALSE(source.isEmpty());
        // The size is invalid, and so empty, when the file is missing or no image plugin can read
        // it.
        EXPECT_FALSE(QImageReader(resource(source)).size().isEmpty()) << qPrintable(source);
    }
}

TEST(MoodStamps, RestSizeIsClamped)
{
    // At 1000 the width matches 42 % of the photo, and the height is two thirds of it. A photo
    // 5000 wide meets the cap of 450, while one 200 wide gets two thirds of its width, not the 84
    // that 42 % would give.
    EXPECT_NEAR(MoodStamps::moodStampRestSize(1000).width(), 420, 1e-9);
    EXPECT_NEAR(MoodStamps::moodStampRestSize(1000).height(), 280, 1e-9);
    EXPECT_NEAR(MoodStamps::moodStampRestSize(200).width(), 400.0 / 3.0, 1e-9);
    EXPECT_NEAR(MoodStamps::moodStampRestSize(5000).width(), 450, 1e-9);
}

TEST(MoodStampMotion, PathAroundA1000By600Photo)
{
    const MoodStampPath path = moodStampAroundPhoto(1000, 600, 100, 50);
    EXPECT_NEAR(path.restWidth, 420, 1e-9);
    // min(800, 378) = 378, raised to the rest width: the stamp only moves.
    EXPECT_NEAR(path.startWidth, 420, 1e-9);
    // Start and end are positions of the stamp's centre, which is why half the rest size, 210 and
    // 140, appears in the end. With 100 of room at the side, the stamp's left edge comes to rest
    // 100 outside the photo.
    EXPECT_EQ(path.start, QPointF(500, 300));
    // end x = 210 - min(231, 100); end y = 600 + clamp(50, 22.4, 257.6) - 140
    EXPECT_NEAR(path.end.x(), 110, 1e-9);
    EXPECT_NEAR(path.end.y(), 510, 1e-9);

    const MoodStampPath narrow = moodStampAroundPhoto(1000, 600, 1000, 0);
    EXPECT_NEAR(narrow.end.x(), 210 - 231, 1e-9); // hangs out by at most 55 %
    // No room below is raised to 8 % of the stamp's height, 22.4, so the centre ends at 482.4 and
    // the stamp still hangs slightly over the bottom edge.
    EXPECT_NEAR(narrow.end.y(), 600 + 0.08 * 280 - 140, 1e-9);
}

TEST(MoodStampMotion, PathFor200WidePhoto)
{
    const MoodStampPath path = moodStampAroundPhoto(200, 400, -5, 0);
    EXPECT_NEAR(path.restWidth, 133.333333, 1e-5);
    // 80 % of the width is 160 and 63 % of the height is 252; the smaller wins, and being above
    // the rest width it lets the stamp shrink on its way.
    EXPECT_NEAR(path.startWidth, 160, 1e-9); // min(160, 252)
    EXPECT_NEAR(path.end.x(), 133.333333 / 2, 1e-5); // negative side room counts as none
}

TEST(MoodStampMotion, FramesAlongTheRun)
{
    MoodStampPath path;
    path.start = {100, 100};
    path.end = {0, 300};
    path.startWidth = 300;
    path.restWidth = 150;

    const MoodStampFrame first = moodStampFrameAt(path, 0);
    EXPECT_EQ(first.centre, path.start);
    EXPECT_DOUBLE_EQ(first.width, 300);
    EXPECT_DOUBLE_EQ(first.height, 200);
    EXPECT_DOUBLE_EQ(first.opacity, 0);
    EXPECT_DOUBLE_EQ(first.backdrop, 1);
    EXPECT_DOUBLE_EQ(first.pressScale, 1.48);

    // The press overshoots: the scale falls from 1.48 to 0.9 at 0.14, then recovers through 0.95
    // to 1 before the stamp starts to travel.
    EXPECT_NEAR(moodStampFrameAt(path, 0.04).opacity, 0.5, 1e-9);
    EXPECT_NEAR(moodStampFrameAt(path, 0.14).pressScale, 0.9, 1e-9);
    EXPECT_NEAR(moodStampFrameAt(path, 0.21).pressScale, 0.95, 1e-9);
    EXPECT_DOUBLE_EQ(moodStampFrameAt(path, 0.3).pressScale, 1);
    // Waits over the photo until p = 0.38, then travels with ease-in-out.
    EXPECT_EQ(moodStampFrameAt(path, 0.38).centre, path.start);
    // (0.69 - 0.38) / (1 - 0.38) = 0.5, so the centre and the width are midway between their ends,
    // whereas the backdrop has already gone.
    const MoodStampFrame middle = moodStampFrameAt(path, 0.69); // t = ease(0.5) = 0.5
    EXPECT_NEAR(middle.centre.x(), 50, 1e-6);
    EXPECT_NEAR(middle.width, 225, 1e-6);
    EXPECT_NEAR(middle.backdrop, 0, 1e-9);

    const MoodStampFrame rest = moodStampFrameAt(path, 1);
    EXPECT_EQ(rest.centre, path.end);
    EXPECT_DOUBLE_EQ(rest.width, 150);
    EXPECT_DOUBLE_EQ(rest.opacity, 1);
    EXPECT_DOUBLE_EQ(rest.pressScale, 1);
}

TEST(MoodStampMotion, StartsJumpsAndRestartsAsTheInputsChange)
{
    MoodStampMotionModel m;
    m.setPhotoWidth(1000);
    m.setPhotoHeight(600);
    m.setKey(QStringLiteral("happy"));
    m.setIdentity(QStringLiteral("photo-1"));
    m.setAnimate(true);
    m.attached();
    EXPECT_TRUE(m.running());
    EXPECT_LT(m.progress(), 0.5);

    // Another photo: jump to rest without animating.
    m.setIdentity(QStringLiteral("photo-2"));
    // The key changes along with the identity, and the new identity decides: a stamp belonging to
    // another photo is not played as if just pressed.
    m.setKey(QStringLiteral("calm"));
    m.settle();
    EXPECT_FALSE(m.running());
    EXPECT_DOUBLE_EQ(m.progress(), 1);

    // Same photo, key changed: runs again.
    m.setKey(QStringLiteral("tear"));
    m.settle();
    EXPECT_TRUE(m.running());

    // Key cleared: rest, nothing drawn.
    m.setKey(QString());
    m.settle();
    EXPECT_FALSE(m.running());
    EXPECT_FALSE(m.drawn());
}

TEST(MoodStampMotion, ReducedMotionShowsTheStampAtRestAtOnce)
{
    MoodStampMotionModel m;
    // Set before attached(), since that call is what would otherwise start the run with these
    // inputs.
    m.setReducedMotion(true);
    m.setPhotoWidth(1000);
    m.setPhotoHeight(600);
    m.setKey(QStringLiteral("like"));
    m.setAnimate(true);
    m.attached();
    EXPECT_FALSE(m.running());
    EXPECT_DOUBLE_EQ(m.progress(), 1);
    EXPECT_NEAR(m.stampWidth(), 420, 1e-9);
    EXPECT_DOUBLE_EQ(m.stampOpacity(), 1);
}

// The view asks when it is made; the run starts once the event loop turns.
TEST(MoodStampMotion, AttachLaterStartsOnTheNextTurn)
{
    MoodStampMotionModel m;
    m.setPhotoWidth(1000);
    m.setPhotoHeight(600);
    m.setKey(QStringLiteral("happy"));
    m.setAnimate(true);
    m.attachLater();
    EXPECT_FALSE(m.running());
    QCoreApplication::processEvents();
    EXPECT_TRUE(m.running());
}

TEST(MoodStampMotion, BindingChangesSettleOnTheNextTurn)
{
    MoodStampMotionModel m;
    m.attached();
    m.setKey(QStringLiteral("funny"));
    m.setAnimate(true);
    EXPECT_FALSE(m.running()); // not yet: the other bindings may still land
    QCoreApplication::processEvents();
    EXPECT_TRUE(m.running());
    // Keeps the event loop turning while it polls, so the run can advance to its end; 3 seconds is
    // the limit, not the expected length.
    QTRY_VERIFY_WITH_TIMEOUT(!m.running(), 3000);
    EXPECT_DOUBLE_EQ(m.progress(), 1);
}
