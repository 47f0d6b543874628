pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Velmora

// The album look of a page on a narrow window: the print pinned on top, the
// sticky cards scrolling below it, the page buttons at the foot.
Item {
    id: root
    objectName: "detailLayoutAlbum"
    property detailPage page
    // The page shown; help points only at its controls.
    property bool current: false
    property real topSafeArea: 0
    property real bottomSafeArea: 0
    // The window's height: the pinned block is a share of it.
    property real screenHeight: Window.height > 0 ? Window.height : height
    signal addMeaningRequested()
    // The page's photo is missing: find its folder again.
    signal relinkFolderRequested()
    signal stickyColorRequested(var meaningId, int position)
    signal previousRequested()
    signal nextRequested()

    function revealMeaning(meaningId) {
        return reveal.reveal(meaningId)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }
    DottedPaper {
        y: block.height
        width: parent.width
        height: parent.height - block.height
    }

    Rectangle {
        id: block
        objectName: "detailPhotoBlock"
        width: parent.width
        height: DetailLayoutRules.narrowAlbumPhotoBlockHeight(root.width, root.screenHeight, root.topSafeArea,
                                                              root.page.aspect)
        color: Theme.pageBackground
        readonly property size printBox: DetailLayoutRules.narrowAlbumPrintSize(width - 32, height - 18, root.page.aspect)
        AlbumPrint {
            objectName: "detailPrint"
            onRelinkRequested: root.relinkFolderRequested()
            x: 16 + (block.width - 32 - width) / 2
            y: 10
            source: root.page.photo
            // Fitted inside the print's box, aspect kept.
            readonly property size fitted: DetailLayoutRules.fitAspect(root.page.aspect, block.printBox.width,
                                                                       block.printBox.height)
            photoWidth: fitted.width
            photoHeight: fitted.height
            dateText: root.page.dateDot
            dateSize: 11
        }
    }

    Flickable {
        id: scroll
        objectName: "detailTextScroll"
        y: block.height
        width: parent.width
        height: parent.height - block.height - nav.height
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight + 12 + 24
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 20
            y: 12
            width: scroll.width - 40
            spacing: 20
            Column {
                width: column.width
                spacing: 8
                Repeater {
                    model: root.page.meanings
                    Item {
                        id: slot
                        required property detailMeaning modelData
                        width: column.width
                        height: card.implicitHeight
                        FlatStickyCard {
                            id: card
                            meaning: slot.modelData
                            stampOnly: root.page.stampOnly
                            availableWidth: column.width
                            height: implicitHeight
                            helpTarget: root.current && slot.modelData.position === 0 ? "memoryDetailStickyNote" : ""
                            onColorRequested: (meaningId, position) => root.stickyColorRequested(meaningId, position)
                        }
                    }
                }
            }
            PasteButton {
                objectName: "detailContinue"
                anchors.horizontalCenter: parent.horizontalCenter
                onActivated: root.addMeaningRequested()
            }
        }
    }

    DetailNavBar {
        id: nav
        y: parent.height - height
        width: parent.width
        height: implicitHeight
        look: "album"
        index: root.page.index
        count: root.page.count
        bottomInset: root.bottomSafeArea
        onPreviousRequested: root.previousRequested()
        onNextRequested: root.nextRequested()
    }

    MeaningReveal {
        id: reveal
        flickable: scroll
    }
}
