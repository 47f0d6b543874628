/*
 * Exercises the help feature from its texts to the highlight drawn over a control. The registry
 * maps target names to live controls, the session turns a target rectangle and a window size into
 * a hole with four panels and reports one result, and the flow alternates between sheet and
 * highlight according to that result. The result strings and target names are the contract between
 * these parts, so a renamed one has to change on both sides.
 */
#include "core/presentation/help_highlight_registry.h"
#include "core/presentation/help_highlight_session.h"
#include "core/presentation/help_texts.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace velmora;

namespace {
const QString kTarget = QStringLiteral("homeQuilloButton");

struct Window {
    QQuickWindow window;
    QQuickItem* add(qreal w = 40, qreal h = 20)
    {
        // The constructor argument becomes both visual and QObject parent, so the item belongs to
        // this window and is deleted with it unless a test deletes it earlier.
        auto* item = new QQuickItem(window.contentItem());
        item->setSize({w, h});
        return item;
    }
};
} // namespace

TEST(HelpHighlightRegistry, ResolvesTheLastRegisteredControlThatIsLaidOut)
{
    Window w;
    HelpHighlightRegistry registry;
    QQuickItem* older = w.add();
    QQuickItem* newer = w.add();
    registry.registerControl(kTarget, older);
    registry.registerControl(kTarget, newer);
    EXPECT_EQ(registry.resolve(kTarget), newer);

    newer->setVisible(false); // e.g. the outgoing page of a transition
    EXPECT_EQ(registry.resolve(kTarget), older);
    // An item of zero size counts as not laid out. With the newer one hidden as well, no candidate
    // is left, and contains() agrees with resolve() although both were registered.
    older->setSize({0, 0});
    EXPECT_EQ(registry.resolve(kTarget), nullptr);
    EXPECT_FALSE(registry.contains(kTarget));

    // This item is visible and has a size, so the missing window is the one thing that rules it
    // out.
    QQuickItem floating; // not in a window
    floating.setSize({10, 10});
    registry.registerControl(QStringLiteral("homePreviewPanel"), &floating);
    EXPECT_FALSE(registry.contains(QStringLiteral("homePreviewPanel")));
}

TEST(HelpHighlightRegistry, DropsTargetsWithoutEntriesAndUnknownNames)
{
    Window w;
    HelpHighlightRegistry registry;
    QQuickItem* a = w.add();
    registry.registerControl(kTarget, a);
    registry.registerControl(kTarget, a); // re-registration moves it, never duplicates
    EXPECT_EQ(registry.entryCount(kTarget), 1);
    registry.unregisterControl(kTarget, a);
    EXPECT_EQ(registry.entryCount(kTarget), 0);
    // Names are matched by exact case: the capital H makes this an unknown target, and registering
    // a usable control under it has no effect on lookups.
    registry.registerControl(QStringLiteral("HomeQuilloButton"), a);
    EXPECT_FALSE(registry.contains(QStringLiteral("HomeQuilloButton")));

    QQuickItem* b = w.add();
    registry.registerControl(kTarget, b);
    delete b; // a destroyed control is never resolved
    EXPECT_EQ(registry.resolve(kTarget), nullptr);
}

TEST(HelpHighlightSession, PressesAndResizeGiveTheirResultsOnce)
{
    struct Case {
        QPointF press;
        QString result;
    };
    // The target spans 100 to 150 across and 100 to 130 down. Grown by 6 on each side, the hole is
    // 94 to 156 by 94 to 136, so (95, 95) still counts as the control, while y = 10 lies above the
    // hole and y = 400 below it.
    const QList<Case> cases = {
        {{120, 110}, QStringLiteral("actedOnTarget")}, // on the control
        {{95, 95}, QStringLiteral("actedOnTarget")}, // inside the 6-pixel margin
        {{10, 10}, QStringLiteral("dismissed")}, // top panel
        {{120, 400}, QStringLiteral("dismissed")}, // bottom panel
    };
    for (const auto& c : cases) {
        HelpHighlightSession s;
        s.setWindowSize({800, 600});
        s.setTargetRect({100, 100, 50, 30});
        QSignalSpy finished(&s, &HelpHighlightSession::finished);
        s.pressAt(c.press.x(), c.press.y());
        s.dismiss(); // a later end is ignored
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.at(0).at(0).toString(), c.result);
    }
}

// A resize ends the highlight once the event loop turns (width and height
// change one after the other), and only once.
TEST(HelpHighlightSession, DismissLaterEndsOnTheNextTurn)
{
    HelpHighlightSession s;
    QSignalSpy finished(&s, &HelpHighlightSession::finished);
    s.dismissLater();
    s.dismissLater();
    EXPECT_EQ(finished.count(), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toString(), QStringLiteral("dismissed"));
}

TEST(HelpHighlightSession, HoleIsClippedAndPanelsSurroundIt)
{
    HelpHighlightSession s;
    s.setWindowSize({800, 600});
    s.setTargetRect({-20, 100, 100, 40}); // partly left of the window
    // Grown by 6, the target runs from -26 to 86 across and from 94 to 146 down. Cutting at the
    // window's left edge leaves 0 to 86, hence a width of 86 and a height of 52.
    EXPECT_EQ(s.hole(), QRectF(0, 94, 86, 52));
    EXPECT_EQ(s.topPanel(), QRectF(0, 0, 800, 94));
    // The panels tile what the hole leaves: 600 - 146 = 454 below and 800 - 86 = 714 to the right.
    // The side panels take only the hole's height, so they do not overlap the full-width ones.
    EXPECT_EQ(s.bottomPanel(), QRectF(0, 146, 800, 454));
    EXPECT_EQ(s.leftPanel().width(), 0);
    EXPECT_EQ(s.rightPanel(), QRectF(86, 94, 714, 52));
}

TEST(HelpHighlightSession, RingPulsesTwoAndAHalfTimesThenStaysLit)
{
    // Progress times 3 gives x, and one pulse is one unit of x, swinging between 0.2 and 1.0. A
    // quarter of a pulse in, the opacity is halfway, at 0.6. Holding from x = 2.5 makes the ring
    // end on a peak instead of fading back to the trough at x = 3.
    EXPECT_DOUBLE_EQ(HelpHighlightSession::ringOpacity(0), 0.2);
    EXPECT_NEAR(HelpHighlightSession::ringOpacity(0.5 / 3), 1.0, 1e-9); // x = 0.5: first peak
    EXPECT_NEAR(HelpHighlightSession::ringOpacity(1.0 / 3), 0.2, 1e-9); // x = 1: trough
    EXPECT_NEAR(HelpHighlightSession::ringOpacity(0.25 / 3), 0.6, 1e-9);
    EXPECT_LT(HelpHighlightSession::ringOpacity(2.4 / 3), 1.0);
    // x = 2.5 is reached at 1,550 ms of the 1,860 ms run, and it stays at 1.
    EXPECT_DOUBLE_EQ(HelpHighlightSession::ringOpacity(1550.0 / 1860.0), 1.0);
    EXPECT_DOUBLE_EQ(HelpHighlightSession::ringOpacity(0.9), 1.0);
    EXPECT_DOUBLE_EQ(HelpHighlightSession::ringOpacity(1), 1.0);
}

TEST(HelpHighlightSession, ScrollCentresTheControlWithinTheContent)
{
    // The offset is the control's top plus half its height minus half the viewport: 1000 + 20 -
    // 300 = 720. For a top of 100 that is -180, raised to 0; for 2950 it is 2670, lowered to the
    // furthest scroll, 3000 - 600 = 2400.
    EXPECT_DOUBLE_EQ(HelpHighlightSession::centredScrollOffset(1000, 40, 600, 3000), 720);
    EXPECT_DOUBLE_EQ(HelpHighlightSession::centredScrollOffset(100, 40, 600, 3000), 0);
    EXPECT_DOUBLE_EQ(HelpHighlightSession::centredScrollOffset(2950, 40, 600, 3000), 2400);
}

TEST(FeatureHelpFlow, RepeatsUntilClosedGoneOrActedOn)
{
    FeatureHelpFlow flow;
    QSignalSpy sheets(&flow, &FeatureHelpFlow::openSheet);
    QSignalSpy highlights(&flow, &FeatureHelpFlow::highlightRequested);
    QSignalSpy finished(&flow, &FeatureHelpFlow::finished);

    flow.start();
    EXPECT_EQ(sheets.count(), 1);
    flow.sheetClosed(kTarget);
    ASSERT_EQ(highlights.count(), 1);
    EXPECT_EQ(highlights.at(0).at(0).toString(), kTarget);
    flow.highlightFinished(QStringLiteral("dismissed")); // tapped outside: sheet again
    EXPECT_EQ(sheets.count(), 2);
    flow.sheetClosed(kTarget);
    flow.highlightFinished(QStringLiteral("notShown")); // control vanished: sheet again
    EXPECT_EQ(sheets.count(), 3);
    flow.sheetClosed(kTarget);
    flow.highlightFinished(QStringLiteral("actedOnTarget"));
    EXPECT_EQ(finished.count(), 1);
    // Acting on the control ends the flow without opening the sheet a fourth time.
    EXPECT_EQ(sheets.count(), 3);
    EXPECT_FALSE(flow.running());

    flow.start();
    // An empty target means that nothing was chosen to be shown, so the flow finishes without a
    // highlight.
    flow.sheetClosed(QString()); // closed by the close button, barrier or Escape
    EXPECT_EQ(finished.count(), 2);

    flow.start();
    flow.sheetClosed(kTarget);
    // With the screen gone, "dismissed" no longer reopens the sheet as it did above; the flow
    // finishes, once for both calls.
    flow.setScreenShown(false);
    flow.highlightFinished(QStringLiteral("dismissed"));
    EXPECT_EQ(finished.count(), 3);
}

// What QML receives is each content with the same sections in the same order,
// the targets by name ("" for none) and the texts only kept from ending with a
// lone character on a line.
TEST(HelpTexts, SheetsCarryEverySectionAndTarget)
{
    const std::pair<FeatureHelpContent, HelpSheetContent> contents[] = {
        {HelpTexts::home(), HelpTexts::homeSheet()},
        {HelpTexts::quilloDesktop(), HelpTexts::quilloDesktopSheet()},
        {HelpTexts::yearSelect(), HelpTexts::yearSelectSheet()},
        {HelpTexts::monthSelect(), HelpTexts::monthSelectSheet()},
        {HelpTexts::memoryList(), HelpTexts::memoryListSheet()},
        {HelpTexts::memoryDetail(), HelpTexts::memoryDetailFor(false)},
        {HelpTexts::memoryDetailDesktop(), HelpTexts::memoryDetailFor(true)},
    };
    // Strips U+2060, the invisible word joiner, so the comparisons below fail if a sheet differs
    // from its source in any other character.
    auto plain = [](QString text) { return text.remove(QChar(0x2060)); };
    for (const auto& [content, sheet] : contents) {
        SCOPED_TRACE(qPrintable(content.title));
        EXPECT_FALSE(content.title.isEmpty());
        EXPECT_EQ(plain(sheet.title), content.title);
        EXPECT_EQ(plain(sheet.introduction), content.introduction);
        // Must stop the test on a mismatch, because the loop indexes both lists with the same i.
        ASSERT_EQ(sheet.sections.size(), content.sections.size());
        for (qsizetype i = 0; i < sheet.sections.size(); ++i) {
            const HelpSheetSection& section = sheet.sections[i];
            const FeatureHelpSection& source = content.sections[i];
            EXPECT_FALSE(source.title.isEmpty()) << i;
            EXPECT_EQ(plain(section.title), source.title) << i;
            EXPECT_EQ(plain(section.body), source.body) << i;
            EXPECT_EQ(section.target, source.target ? helpTargetName(*source.target) : QString()) << i;
        }
    }
    // The cast relies on the targets being numbered from 0 without gaps, and the bound on this one
    // being last: a target added after it is checked only if the bound moves too.
    for (int i = 0; i <= int(HelpHighlightTarget::memoryDetailContinueButton); ++i) {
        const auto t = static_cast<HelpHighlightTarget>(i);
        EXPECT_FALSE(helpTargetName(t).isEmpty());
        EXPECT_EQ(helpTargetFromName(helpTargetName(t)), t);
    }
}
