import QtQuick
import Velmora

// The letter look of a page on a narrow window: the framed photo on ruled
// paper, the diary entries continuing its lines, the page buttons at the foot.
Item {
    id: root
    objectName: "detailLayoutLetter"
    property detailPage page
    // The page shown; help points only at its controls.
    property bool current: false
    property real bottomSafeArea: 0
    signal addMeaningRequested()
    // The page's photo is missing: find its folder again.
    signal relinkFolderRequested()
    signal stickyColorRequested(var meaningId, int position)
    signal previousRequested()
    signal nextRequested()

    function revealMeaning(meaningId) {
        return reveal.reveal(meaningId)
    }

    readonly property real spacing: DetailLayoutRules.letterLineSpacing(AppDimensions.letterTextSize, AppFonts.textScale)
    readonly property real photoHeight: DetailLayoutRules.narrowLetterPhotoHeight(width, page.aspect)
    readonly property real headerHeight: photoHeight + 12 + 60
    readonly property real textOffset: DetailLayoutRules.narrowLetterTextOffset(photoHeight, spacing)

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    Flickable {
        id: scroll
        objectName: "detailTextScroll"
        width: parent.width
        height: parent.height - nav.height
        clip: true
        contentWidth: width
        contentHeight: root.headerHeight + root.textOffset + body.implicitHeight + 30 + button.height + 30
        boundsBehavior: Flickable.StopAtBounds

        RuledPaper {
            width: scroll.width
            height: scroll.contentHeight
            spacing: root.spacing
            windowTop: scroll.contentY
            windowHeight: scroll.height
            opacity: 0.3
        }
        LetterPhoto {
            id: photo
            objectName: "detailPhoto"
            onRelinkRequested: root.relinkFolderRequested()
            x: 16 + (scroll.width - 32 - width) / 2
            y: 12
            page: root.page
            boxWidth: scroll.width - 32
            boxHeight: root.photoHeight
            showDate: false
        }
        // 38 from the header's right (22 inside a photo that fills the
        // width) and 8 from its bottom; a narrower photo keeps it on itself.
        DetailDateChip {
            objectName: "detailDateChip"
            x: photo.x + photo.width - 22 - width
            y: photo.y + photo.height - 8 - height
            text: root.page.dateJP
            fontSize: 12
        }
        LetterBody {
            id: body
            x: 28
            y: root.headerHeight + root.textOffset
            width: scroll.width - 56
            page: root.page
            spacing: root.spacing
            showContinuation: false
        }
        Rectangle {
            id: button
            objectName: "detailContinue"
            x: 28
            y: body.y + body.implicitHeight + 30
            width: label.implicitWidth + 28
            height: label.implicitHeight + 20
            radius: 6
            color: Theme.gold
            Accessible.role: Accessible.Button
            Accessible.name: label.text
            Accessible.onPressAction: root.addMeaningRequested()
            Text {
                id: label
                anchors.centerIn: parent
                text: DetailTexts.continueWriting
                color: Theme.paperWhite
                font: AppFonts.body(13, 600)
            }
            TapHandler { onTapped: root.addMeaningRequested() }
        }
    }

    DetailNavBar {
        id: nav
        y: parent.height - height
        width: parent.width
        height: implicitHeight
        look: "letter"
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
