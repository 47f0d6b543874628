import QtQuick
import Velmora

// The last card of the album layout's list of meanings, slightly tilted; it
// opens the append editor.
Item {
    id: root
    objectName: "addMeaningCardButton"

    property color ink: Theme.brownText
    signal activated()

    implicitWidth: label.implicitWidth + 48
    implicitHeight: label.implicitHeight + 32
    rotation: -1
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: root.activated()

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: mouse.pressed ? Theme.surfaceContainerHigh : (mouse.containsMouse ? Theme.surfaceContainer : Theme.surface)
        border.width: 1
        border.color: Theme.cardBorder
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: AddMeaningTexts.stickNote
        font: AppFonts.body(15, 600)
        color: root.ink
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.activated()
    }
}
