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
    onWidthChanged: syncLater.request()
    Component.onCompleted: syncLater.request()

    LaterCall {
        id: syncLater
        onTriggered: root.sync()
    }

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
        function onCurrentIndexChanged() { syncLater.request() }
        function onPageRequested(index) {
            slide.stop()
            slide.from = root.contentX
            slide.to = root.originX + index * root.width
            slide.start()
        }
    }

    // A delegate names nothing outside itself: it reaches the pager through
    // the attached view and gives each page its values on creation.
    delegate: Loader {
        id: pageLoader
        required property onboardingPage modelData
        required property int index
        readonly property OnboardingPager pager: pageLoader.ListView.view as OnboardingPager
        width: pageLoader.ListView.view.width
        height: pageLoader.ListView.view.height
        Component.onCompleted: {
            if (pageLoader.modelData.kind === "closing")
                pageLoader.setSource(Qt.resolvedUrl("OnboardingClosingPage.qml"), {
                    current: Qt.binding(() => pageLoader.pager.flow.currentIndex === pageLoader.index)
                })
            else
                pageLoader.setSource(Qt.resolvedUrl("OnboardingPageLayout.qml"), { page: pageLoader.modelData })
        }
    }
}
