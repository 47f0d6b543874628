pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The album look of a page on the desktop: a taped print on dotted paper and
// one sticky card per meaning beside it.
Item {
    id: root
    objectName: "detailLayoutDesktopAlbum"
    property detailPage page
    // The page shown; help points only at its controls.
    property bool current: false
    signal addMeaningRequested()
    // The page's photo is missing: find its folder again.
    signal relinkFolderRequested()
    signal stickyColorRequested(var meaningId, int position)

    function revealMeaning(meaningId) {
        return reveal.reveal(meaningId)
    }

    readonly property real photoSideWidth: Math.round(width * 5 / 9)

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    Item {
        id: photoSide
        width: root.photoSideWidth
        height: parent.height
        DottedPaper { anchors.fill: parent }
        readonly property size fitted: DetailLayoutRules.fitAspect(root.page.aspect, width - 76, height - 76)
        AlbumPrint {
            objectName: "detailPrint"
            onRelinkRequested: root.relinkFolderRequested()
            anchors.centerIn: parent
            source: root.page.photo
            photoWidth: photoSide.fitted.width
            photoHeight: photoSide.fitted.height
            dateText: root.page.dateDot
        }
        PublishNotice {
            x: 20
            y: parent.height - 12 - height
            published: root.page.published
        }
    }

    Item {
        id: textSide
        x: root.photoSideWidth
        width: root.width - root.photoSideWidth
        height: parent.height
        clip: true
        DottedPaper { anchors.fill: parent }

        Flickable {
            id: scroll
            objectName: "detailTextScroll"
            anchors.fill: parent
            contentWidth: width
            contentHeight: root.page.stampOnly ? height : column.implicitHeight + 20 + 128
            interactive: !root.page.stampOnly
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                x: 24
                y: root.page.stampOnly ? Math.max(20, (scroll.height - implicitHeight) / 2) : 20
                width: scroll.width - 48
                spacing: 20
                Column {
                    id: cards
                    width: column.width
                    spacing: 12
                Repeater {
                    model: root.page.meanings
                    Item {
                        id: slot
                        required property detailMeaning modelData
                        readonly property detailMeaning meaning: modelData
                        width: column.width
                        height: card.implicitHeight
                        StickyCard {
                            id: card
                            meaning: slot.meaning
                            stampOnly: root.page.stampOnly
                            fixedWidth: root.page.stampOnly ? Math.max(200, Math.min(640, textSide.width - 48)) : -1
                            maxWidth: Math.min(380, column.width)
                            height: implicitHeight
                            tiltDegrees: root.page.stampOnly ? 0 : (slot.meaning.position % 2 === 0 ? -2 : 1.8)
                            allowedShift: 24
                            x: root.page.stampOnly ? (column.width - width) / 2
                                                   : (slot.meaning.position % 2 === 0 ? 0 : column.width - width)
                            helpTarget: root.current && slot.meaning.position === 0 ? "memoryDetailStickyNote" : ""
                            onColorRequested: (meaningId, position) => root.stickyColorRequested(meaningId, position)
                        }
                    }
                }
                }
                ContinuationNote {
                    helpTarget: root.current ? "memoryDetailContinueButton" : ""
                    anchors.horizontalCenter: parent.horizontalCenter
                    maxWidth: Math.min(380, column.width)
                    width: implicitWidth
                    onActivated: root.addMeaningRequested()
                }
            }
        }
    }

    MeaningReveal {
        id: reveal
        flickable: scroll
    }
}
