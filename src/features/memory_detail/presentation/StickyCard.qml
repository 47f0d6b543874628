import QtQuick
import Velmora

// One meaning as a sticky note: its colour, a pink tape on top, the date and
// the mood stamp, then the words (or, for a stamp only, a large stamp).
// Right click or a long press asks for another colour.
Item {
    id: root
    property detailMeaning meaning
    property bool stampOnly: false
    property real minWidth: 200
    property real maxWidth: 380
    // Set to fix the width instead of following the words.
    property real fixedWidth: -1
    property real tiltDegrees: 0
    property real allowedShift: 24
    signal colorRequested(var meaningId, int position)

    readonly property real bodySize: AppDimensions.letterTextSize
    readonly property real naturalWidth: Math.max(header.implicitWidth, textMetrics.implicitWidth) + 28

    objectName: "detailMeaning_" + meaning.id
    width: fixedWidth >= 0 ? fixedWidth : Math.max(minWidth, Math.min(maxWidth, naturalWidth))
    implicitHeight: content.implicitHeight + 26
    rotation: DetailLayoutRules.tiltDegrees(tiltDegrees, allowedShift, height)
    antialiasing: true
    Accessible.role: Accessible.StaticText
    Accessible.name: meaning.dateSlash + " " + meaning.text

    SoftShadow {
        anchors.fill: card
        color: Theme.detailShadow
        blur: 8
        offsetY: 2
        radius: 2
    }
    Rectangle {
        id: card
        objectName: "stickyPaper"
        anchors.fill: parent
        radius: 2
        color: root.meaning.stickyColor
        border.width: root.meaning.highlighted ? 2 : 0
        border.color: Theme.gold
        antialiasing: true
    }
    Rectangle {
        objectName: "cardTape"
        width: 34
        height: 14
        anchors.horizontalCenter: parent.horizontalCenter
        y: -7
        color: Theme.detailCardTape
    }

    // The words' width on one line, for a card that follows its words.
    Text {
        id: textMetrics
        visible: false
        text: root.meaning.text
        font: words.font
    }

    Column {
        id: content
        x: 14
        y: 12
        width: root.width - 28
        spacing: 8
        Item {
            id: header
            width: parent.width
            implicitWidth: date.implicitWidth + (stamp.visible ? stamp.implicitWidth + 8 : 0)
            height: Math.max(date.implicitHeight, stamp.visible ? stamp.height : 0)
            Text {
                id: date
                anchors.verticalCenter: parent.verticalCenter
                text: root.meaning.dateSlash
                color: Theme.brownText
                font: AppFonts.body(AppDimensions.shelfCaptionSize, 400, 0.7)
            }
            MoodStampInline {
                id: stamp
                visible: !root.stampOnly && root.meaning.moodKnown
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                moodKey: root.meaning.mood
                size: 4 * root.bodySize * AppFonts.textScale
                width: implicitWidth
                height: implicitHeight
            }
        }
        Text {
            id: words
            objectName: "stickyText"
            visible: !root.stampOnly && root.meaning.text.length > 0
            width: parent.width
            text: root.meaning.text
            color: Theme.detailInk
            font: AppFonts.letter(root.bodySize)
            wrapMode: Text.Wrap
            lineHeightMode: Text.ProportionalHeight
            lineHeight: 1.52
        }
        MoodStampFillWidth {
            visible: root.stampOnly
            width: parent.width
            moodKey: root.meaning.mood
        }
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: root.colorRequested(root.meaning.id, root.meaning.position)
    }
    TapHandler {
        acceptedButtons: Qt.LeftButton
        onLongPressed: root.colorRequested(root.meaning.id, root.meaning.position)
    }

    // Help points here when set (on the page shown only).
    property string helpTarget: ""
    HelpHighlightable {
        anchors.fill: parent
        target: root.helpTarget
    }
}
