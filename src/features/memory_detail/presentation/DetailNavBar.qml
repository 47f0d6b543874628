import QtQuick
import Velmora

// The foot of a narrow page: previous, the page dots, next.
Item {
    id: root
    objectName: "detailNavBar"
    property int index: 0
    property int count: 1
    property color ink: Theme.detailInk
    property color fadedInk: Theme.detailFadedInk
    property string look: "album"
    property string previousLabel: DetailTexts.previousLabel(look)
    property string nextLabel: DetailTexts.nextLabel(look)
    property real bottomInset: 0
    signal previousRequested()
    signal nextRequested()

    implicitHeight: 12 + Math.max(previous.implicitHeight, indicator.implicitHeight) + 8 + bottomInset

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }
    Rectangle {
        width: parent.width
        height: 1
        color: Theme.cardBorder
    }
    DetailNavButton {
        id: previous
        objectName: "detailPrevious"
        x: 20
        y: 12
        look: root.look
        text: root.previousLabel
        active: root.index > 0
        onActivated: root.previousRequested()
    }
    DetailPageIndicator {
        id: indicator
        x: previous.x + previous.width + (next.x - previous.x - previous.width - width) / 2
        anchors.verticalCenter: previous.verticalCenter
        index: root.index
        count: root.count
        ink: root.ink
        fadedInk: root.fadedInk
    }
    DetailNavButton {
        id: next
        objectName: "detailNext"
        x: root.width - 20 - width
        y: 12
        look: root.look
        text: root.nextLabel
        active: root.index < root.count - 1
        onActivated: root.nextRequested()
    }
}
