pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The pages of an open book side by side, one per view, shared by the
// desktop and narrow screens. Keeps its page when pages come and go, turns
// to a page just written to and brings the new words into view.
Item {
    id: root
    objectName: "bookDetailShell"

    required property DetailBookModel book
    required property DetailActionHandlers handlers
    property bool desktop: true
    // The page shown first: where the book opened, or where the reader was
    // when the window crossed between the desktop and narrow layouts.
    property int startIndex: root.book.initialIndex

    // The start page until the view has placed its pages.
    readonly property int currentIndex: pages.placed ? pages.currentIndex : root.startIndex
    readonly property bool placed: pages.placed
    readonly property var currentPage: pages.currentItem ? pages.currentItem.page : undefined
    readonly property Item currentLayout: pages.currentItem ? pages.currentItem.layoutItem : null
    readonly property bool turning: pages.moving

    // Set while a just-written meaning's page is awaited from the store.
    property var pendingFocusPhotoId: 0

    signal closeRequested()

    function goToNext() {
        if (pages.currentIndex < pages.count - 1)
            root.turnTo(pages.currentIndex + 1, Theme.detailPageTurnMs)
    }
    function goToPrev() {
        if (pages.currentIndex > 0)
            root.turnTo(pages.currentIndex - 1, Theme.detailPageTurnMs)
    }
    // Without animation.
    function jumpTo(index) {
        pages.highlightMoveDuration = 0
        pages.currentIndex = index
        pages.positionViewAtIndex(index, ListView.Beginning)
    }
    function turnTo(index, duration) {
        if (index < 0 || index >= pages.count)
            return
        pages.highlightMoveDuration = Theme.reducedMotion ? 0 : duration
        pages.currentIndex = index
    }

    // A meaning was just written for photoId: show its page and its words.
    function focusMeaning(photoId, meaningId, message) {
        const index = root.book.indexOfPhoto(photoId)
        if (index < 0)
            return
        root.book.highlightedMeaningId = meaningId
        root.pendingFocusPhotoId = photoId
        if (index !== pages.currentIndex)
            root.turnTo(index, Theme.detailFocusTurnMs)
        AppModals.showSavedMemoryCard(root, message)
        revealTimer.restart()
    }

    // After the next frame: the highlighted words at 20 % from the top, then
    // the highlight goes.
    function revealHighlighted() {
        const id = root.book.highlightedMeaningId
        if (id <= 0)
            return
        const layout = root.currentLayout
        if (layout && typeof layout.revealMeaning === "function")
            layout.revealMeaning(id)
        clearHighlight.restart()
    }

    Timer {
        id: revealTimer
        interval: 16
        onTriggered: root.revealHighlighted()
    }
    Timer {
        id: clearHighlight
        interval: Theme.detailHighlightMs
        onTriggered: root.book.highlightedMeaningId = 0
    }

    Connections {
        target: root.book
        function onPagesUpdated() {
            if (root.pendingFocusPhotoId) {
                const index = root.book.indexOfPhoto(root.pendingFocusPhotoId)
                if (index >= 0) {
                    root.jumpTo(index)
                    revealTimer.restart()
                }
                root.pendingFocusPhotoId = 0
                return
            }
            if (pages.currentIndex > root.book.count - 1 && root.book.count > 0)
                root.jumpTo(root.book.count - 1)
        }
    }

    ListView {
        id: pages
        objectName: "detailPages"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: 0
        preferredHighlightEnd: width
        highlightMoveDuration: 0
        highlightMoveVelocity: -1
        boundsBehavior: Flickable.StopAtBounds
        // The neighbours on each side are made (and their photos decoded)
        // ahead, so a turn never shows an empty page.
        cacheBuffer: Math.max(0, width)
        reuseItems: false
        clip: true
        // Pages are sized by the view: until it has a width, a view of
        // zero-wide pages would make every page of the book at once.
        model: width > 0 ? root.book : null
        // Open at the start page as soon as there are pages to place.
        property bool placed: false
        onCountChanged: {
            if (placed || count === 0 || placing)
                return
            placing = true
            placeStart = root.startIndex
            placeLater.request()
        }
        property bool placing: false
        property int placeStart: 0
        // After the view has taken the model in; it sets its own
        // current page while doing so.
        LaterCall {
            id: placeLater
            onTriggered: {
                root.jumpTo(Math.min(pages.placeStart, pages.count - 1))
                pages.placed = true
            }
        }

        delegate: Item {
            id: slot
            required property int index
            required property var page
            readonly property Item layoutItem: loader.item as Item
            width: pages.width
            height: pages.height

            Loader {
                id: loader
                anchors.fill: parent
                source: root.layoutUrl(slot.page.layout)
                onLoaded: {
                    item.page = Qt.binding(() => slot.page)
                    item.current = Qt.binding(() => slot.ListView.isCurrentItem)
                }
            }
            Connections {
                target: loader.item
                ignoreUnknownSignals: true
                function onAddMeaningRequested() { root.openAddMeaning(slot.page) }
                function onRelinkFolderRequested() { root.handlers.relinkFolder() }
                function onStickyColorRequested(meaningId, position) { root.handlers.changeStickyColor(slot.page, meaningId, position) }
                function onPreviousRequested() { root.goToPrev() }
                function onNextRequested() { root.goToNext() }
            }
        }
    }

    function layoutUrl(layout) {
        const name = (root.desktop ? "DetailLayoutDesktop" : "DetailLayout") + (layout === "album" ? "Album" : "Letter")
        return "qrc:/Velmora/features/memory_detail/presentation/" + name + ".qml"
    }

    function openAddMeaning(page) {
        if (!page)
            return
        root.handlers.openAddMeaning(page).then(result => {
            if (result)
                root.focusMeaning(result.photoId, result.meaningId, result.message)
        })
    }

    Text {
        anchors.centerIn: parent
        visible: root.book.count === 0
        text: DetailTexts.noMemories
        font: AppFonts.body(AppDimensions.letterTextSize)
        color: Theme.captionText
    }
}
