import QtQuick
import Velmora

// The letter look of a page on the desktop: a framed photo on ruled paper and
// the meanings as diary entries beside it.
Item {
    id: root
    objectName: "detailLayoutDesktopLetter"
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

    readonly property real spacing: DetailLayoutRules.letterLineSpacing(AppDimensions.letterTextSize, AppFonts.textScale)
    readonly property real photoSideWidth: Math.round(width * 5 / 9)

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    Item {
        id: photoSide
        width: root.photoSideWidth
        height: parent.height
        RuledPaper {
            anchors.fill: parent
            spacing: root.spacing
            opacity: 0.3
        }
        readonly property real strip: root.page.published ? 30 : 0
        readonly property size fitted: DetailLayoutRules.fitAspect(root.page.aspect, width - 48, height - 48 - strip)
        LetterPhoto {
            id: photo
            objectName: "detailPhoto"
            onRelinkRequested: root.relinkFolderRequested()
            x: (photoSide.width - width) / 2
            y: 24 + (photoSide.height - 48 - photoSide.strip - height) / 2
            page: root.page
            boxWidth: photoSide.fitted.width
            boxHeight: photoSide.fitted.height
        }
        Item {
            visible: root.page.published
            x: photo.x
            y: photo.y + photo.height
            width: photo.width
            height: 30
            PublishNotice {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                published: root.page.published
            }
        }
    }

    Rectangle {
        x: root.photoSideWidth
        width: 1
        height: parent.height
        color: Theme.cardBorder
    }

    Flickable {
        id: scroll
        objectName: "detailTextScroll"
        x: root.photoSideWidth + 1
        width: root.width - x
        height: parent.height
        clip: true
        contentWidth: width
        contentHeight: Math.max(height, body.y + body.implicitHeight + 128)
        boundsBehavior: Flickable.StopAtBounds

        RuledPaper {
            width: scroll.width
            height: scroll.contentHeight
            spacing: root.spacing
            windowTop: scroll.contentY
            windowHeight: scroll.height
            opacity: 0.3
        }
        LetterBody {
            id: body
            x: 28
            y: root.spacing
            width: scroll.width - 56
            page: root.page
            continuationHelpTarget: root.current ? "memoryDetailContinueButton" : ""
            spacing: root.spacing
            hero: root.page.stampOnly
            heroHeight: scroll.height - 2 * root.spacing
            onAddMeaningRequested: root.addMeaningRequested()
        }
    }

    MeaningReveal {
        id: reveal
        flickable: scroll
    }
}
