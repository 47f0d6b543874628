import QtQuick
import Velmora

// The round help button of every main screen.
Item {
    id: root
    objectName: "featureHelpButton"

    property real iconSize: 24
    signal activated()

    width: iconSize + 17
    height: width
    Accessible.role: Accessible.Button
    Accessible.name: CommonTexts.help
    Accessible.onPressAction: root.activated()
    activeFocusOnTab: true

    FocusRing {
        controlRadius: width / 2
        onActivated: root.activated()
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.wash(mouse.containsMouse ? 0.8 : 0.55)
        border.width: 1
        border.color: Qt.rgba(Theme.cardBorder.r, Theme.cardBorder.g, Theme.cardBorder.b, 0.9)
    }
    Image {
        anchors.centerIn: parent
        width: root.iconSize
        height: root.iconSize
        sourceSize: Theme.pixelSize(root.iconSize * 2, root.iconSize * 2)
        source: Theme.icon("help", Theme.brownText)
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.activated()
    }
}
