import QtQuick
import Velmora

// The swipeable pages. Buttons and keys move it through the flow; a swipe
// tells the flow where it settled.
ListView {
    id: root
    objectName: "onboardingPager"

    required property OnboardingFlow flow

    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    boundsBehavior: Flickable.StopAtBounds
    highlightRangeMode: ListView.NoHighlightRange
    clip: true
    // Every page stays built, so a page's pictures are ready before it shows.
    cacheBuffer: Math.max(0, width * root.flow.pageCount)
    model: root.flow.pages

    function settle() {
        const index = Math.round((contentX - originX) / Math.max(1, width))
        root.flow.onPageChanged(Math.max(0, Math.min(root.flow.pageCount - 1, index)))
    }
    function jumpTo(index) {
        slide.stop()
        positionViewAtIndex(index, ListView.Beginning)
    }

    // Shows the flow's page without animation unless a slide or a drag is under way.
    function sync() {
        if (slide.running || moving || width <= 0)
            return
        if (Math.abs(contentX - originX - root.flow.currentIndex * width) > 0.5)
            jumpTo(root.flow.currentIndex)
    }

    onMovementEnded: settle()
    onWidthChanged: Qt.callLater(sync)
    Component.onCompleted: Qt.callLater(sync)

    NumberAnimation {
        id: slide
        target: root
        property: "contentX"
        duration: Theme.pageSlideMs
        easing.type: Easing.OutCubic
    }
    Connections {
        target: root.flow
        // Changes that come without a slide (a swipe, the start page) only need the view in place.
        function onCurrentIndexChanged() { Qt.callLater(root.sync) }
        function onPageRequested(index) {
            slide.stop()
            slide.from = root.contentX
            slide.to = root.originX + index * root.width
            slide.start()
        }
    }

    delegate: Loader {
        id: pageLoader
        required property onboardingPage modelData
        required property int index
        width: root.width
        height: root.height
        sourceComponent: modelData.kind === "closing" ? closing : story

        Component {
            id: story
            OnboardingPageLayout {
                page: pageLoader.modelData
            }
        }
        Component {
            id: closing
            OnboardingClosingPage {
                current: root.flow.currentIndex === pageLoader.index
            }
        }
    }
}
