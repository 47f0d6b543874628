import QtQuick
import QtQuick.Shapes
import Velmora

// Album layout: a dashed sticky note that opens the append editor.
HelpHighlightable {
    id: root
    objectName: "addMeaningStickyNote"
    target: "memoryDetailContinueButton"

    property color ink: Theme.brownText
    signal activated()

    readonly property bool hovered: mouse.containsMouse
    implicitWidth: Math.min(380, Math.max(200, label.implicitWidth + 48))
    implicitHeight: label.implicitHeight + 36
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: root.activated()

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: root.hovered ? Qt.rgba(root.ink.r, root.ink.g, root.ink.b, 0.06) : "transparent"
    }
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: Qt.rgba(root.ink.r, root.ink.g, root.ink.b, root.hovered ? 0.7 : 0.35)
            strokeWidth: 1.5
            strokeStyle: ShapePath.DashLine
            dashPattern: [4, 3]
            fillColor: "transparent"
            startX: 6; startY: 0.75
            PathLine { x: root.width - 6; y: 0.75 }
            PathArc { x: root.width - 0.75; y: 6; radiusX: 5.25; radiusY: 5.25 }
            PathLine { x: root.width - 0.75; y: root.height - 6 }
            PathArc { x: root.width - 6; y: root.height - 0.75; radiusX: 5.25; radiusY: 5.25 }
            PathLine { x: 6; y: root.height - 0.75 }
            PathArc { x: 0.75; y: root.height - 6; radiusX: 5.25; radiusY: 5.25 }
            PathLine { x: 0.75; y: 6 }
            PathArc { x: 6; y: 0.75; radiusX: 5.25; radiusY: 5.25 }
        }
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: AddMeaningTexts.stickNote
        font: AppFonts.body(15, root.hovered ? 700 : 400)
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
