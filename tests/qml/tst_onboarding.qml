import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "Onboarding"
    width: 1200
    height: 800
    visible: true
    when: windowShown

    Component {
        id: pageComponent
        OnboardingPage {}
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function cleanup() {
        TopNotification.dismiss()
        AppDimensions.windowWidth = 1200
    }

    function open(path, width, height) {
        const w = width ?? 1200
        AppDimensions.windowWidth = w
        const page = createTemporaryObject(pageComponent, testCase,
                                           { width: w, height: height ?? 800, route: { location: path, path: path } })
        tryVerify(() => findChild(page, "onboardingPager") !== null)
        return page
    }
    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function test_layoutByWidth_data() {
        return [
            { tag: "800", width: 800, name: "onboardingDesktop" },
            { tag: "799", width: 799, name: "onboardingMobile" },
        ]
    }
    function test_layoutByWidth(data) {
        const page = open("/onboarding", data.width)
        verify(findChild(page, data.name) !== null)
    }

    function test_keysStopAtBothEnds() {
        const page = open("/onboarding")
        const flow = page.flow
        keyClick(Qt.Key_Left)
        compare(flow.currentIndex, 0)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Space)
        compare(flow.currentIndex, 2)
        flow.onPageChanged(flow.closingPage)
        keyClick(Qt.Key_Right)
        compare(flow.currentIndex, flow.closingPage)
        keyClick(Qt.Key_Left)
        compare(flow.currentIndex, flow.closingPage - 1)
    }

    function test_buttonsFollowThePage() {
        const page = open("/onboarding")
        const flow = page.flow
        const back = findChild(page, "onboardingBackButton")
        const start = findChild(page, "onboardingStartButton")
        const skip = findChild(page, "onboardingSkipButton")
        verify(!back.enabled)
        verify(!start.enabled)
        mouseClick(findChild(page, "onboardingNextButton"))
        compare(flow.currentIndex, 1)
        verify(back.enabled)
        mouseClick(back)
        compare(flow.currentIndex, 0)
        flow.onPageChanged(flow.closingPage)
        verify(start.enabled)
        verify(!skip.enabled)
        tryCompare(skip, "opacity", 0)
    }

    function test_pagerFollowsButtonsAndSwipes() {
        const page = open("/onboarding")
        const pager = findChild(page, "onboardingPager")
        page.flow.nextPage()
        tryCompare(pager, "contentX", pager.width)
        // Dragging back to the first page tells the flow where it settled.
        mouseDrag(pager, 200, 300, pager.width * 0.6, 0)
        tryCompare(page.flow, "currentIndex", 0)
    }

    function test_closingTextsFadeInAndResetWhenLeft() {
        const page = open("/onboarding")
        const flow = page.flow
        flow.onPageChanged(flow.closingPage - 1)
        flow.nextPage()
        tryVerify(() => findChild(page, "onboardingClosingFirst") !== null)
        const first = findChild(page, "onboardingClosingFirst")
        const second = findChild(page, "onboardingClosingSecond")
        tryVerify(() => first.opacity > 0)
        flow.prevPage()
        compare(first.opacity, 0)
        compare(second.opacity, 0)
        flow.nextPage()
        tryVerify(() => first.opacity > 0)
        // Arriving by a swipe (no slide) plays them too.
        flow.onPageChanged(flow.closingPage - 1)
        compare(first.opacity, 0)
        flow.onPageChanged(flow.closingPage)
        tryVerify(() => first.opacity > 0)
        tryVerify(() => second.opacity > 0, 3000)
    }

    function test_skipCompletesAtOnce() {
        const page = open("/onboarding")
        page.flow.onPageChanged(3)
        const completed = spy(page.flow, "completed")
        mouseClick(findChild(page, "onboardingSkipButton"))
        tryCompare(completed, "count", 1)
        verify(OnboardingCompleteProvider.complete)
    }

    // The story page whose body holds `words`, and the page's scrolling area.
    function storyPageWith(page, words) {
        const found = []
        function collect(item) {
            if (item.objectName === "onboardingBody" && item.text.replace(/\u2060/g, "").indexOf(words) >= 0)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                collect(item.children[i])
        }
        collect(page)
        verify(found.length === 1, "one body with " + words)
        let area = found[0].parent
        while (area && area.contentHeight === undefined)
            area = area.parent
        verify(area !== null)
        return { body: found[0], area: area }
    }

    // The data page's export advice is the point of the page: in sight on a
    // narrow window, or at least plainly scrollable when the window is short.
    function test_narrowDataPageShowsTheExportAdvice_data() {
        return [
            { tag: "799x800", height: 800, inSight: true },
            { tag: "799x500", height: 500, inSight: false },
        ]
    }
    function test_narrowDataPageShowsTheExportAdvice(data) {
        const page = open("/onboarding", 799, data.height)
        page.flow.onPageChanged(9)
        const pager = findChild(page, "onboardingPager")
        tryVerify(() => Math.abs(pager.contentX - pager.originX - 9 * pager.width) < 1)
        const found = storyPageWith(page, "「データをエクスポート」で控えを残せます。")
        const area = found.area
        compare(area.contentY, 0)
        const bottom = found.body.mapToItem(area, 0, found.body.height).y
        const indicator = findChild(area, "onboardingScrollIndicator")
        if (data.inSight) {
            verify(bottom <= area.height, "advice ends at " + bottom + " of " + area.height)
        } else {
            verify(area.contentHeight > area.height)
            verify(indicator.visible && indicator.active)
            tryVerify(() => indicator.contentItem.opacity > 0)
        }
    }

    function test_replayStartClosesWithoutCompleting() {
        const page = open("/onboarding/replay")
        verify(page.flow.replay)
        const closed = spy(page.flow, "closeRequested")
        const completed = spy(page.flow, "completed")
        page.flow.onPageChanged(page.flow.closingPage)
        const start = findChild(page, "onboardingStartButton")
        tryCompare(start, "opacity", 1)
        mouseClick(start)
        compare(closed.count, 1)
        compare(completed.count, 0)
    }
}
