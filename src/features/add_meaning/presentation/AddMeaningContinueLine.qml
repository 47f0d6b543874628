import QtQuick
import Velmora

// Letter layout: an italic line that opens the append editor.
HelpHighlightable {
    id: root
    objectName: "addMeaningContinueLine"
    target: "memoryDetailContinueButton"

    property color ink: Theme.brownText
    property real textSize: AppDimensions.letterTextSize
    signal activated()

    readonly property bool hovered: mouse.containsMouse
    implicitWidth: label.implicitWidth * 1.08
    implicitHeight: label.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: root.activated()

    Text {
        id: label
        text: AddMeaningTexts.continueWriting
        font: AppFonts.letter(root.textSize, root.hovered ? 700 : 400, true)
        lineHeight: 2
        color: root.ink
        transformOrigin: Item.Left
        scale: root.hovered ? 1.08 : 1
        Behavior on scale { NumberAnimation { duration: Theme.hoverScaleMs; easing.type: Easing.OutCubic } }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.activated()
    }
}
