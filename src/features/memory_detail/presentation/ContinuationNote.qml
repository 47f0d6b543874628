import QtQuick
import QtQuick.Shapes
import Velmora

// The album's dashed note that opens the append sheet.
Item {
    id: root
    objectName: "detailContinue"
    signal activated()
    property real maxWidth: 380
    readonly property bool hovered: hover.hovered

    implicitWidth: Math.max(200, Math.min(maxWidth, label.implicitWidth + 28))
    implicitHeight: label.implicitHeight + 44
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: root.activated()

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Theme.gold
        opacity: root.hovered ? 0.08 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.detailHoverMs } }
    }
    Shape {
        anchors.fill: parent
        opacity: root.hovered ? 0.7 : 0.35
        ShapePath {
            strokeColor: Theme.gold
            strokeWidth: 1.8
            fillColor: "transparent"
            strokeStyle: ShapePath.DashLine
            dashPattern: [7 / 1.8, 3 / 1.8]
            startX: 1; startY: 1
            PathLine { x: root.width - 1; y: 1 }
            PathLine { x: root.width - 1; y: root.height - 1 }
            PathLine { x: 1; y: root.height - 1 }
            PathLine { x: 1; y: 1 }
        }
    }
    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 28)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: DetailTexts.pasteMemory
        color: Theme.brownText
        font: AppFonts.body(AppDimensions.letterTextSize, root.hovered ? 700 : 400)
    }
    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: root.activated()
        // A long press is swallowed, not a tap.
        onLongPressed: {}
    }

    // Help points here when set (on the page shown only).
    property string helpTarget: ""
    HelpHighlightable {
        anchors.fill: parent
        target: root.helpTarget
    }
}
