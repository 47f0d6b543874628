import QtQuick
import QtQuick.Controls.Basic
import Velmora

// A round, borderless icon button (close, back, actions).
Item {
    id: root

    property string iconName: ""
    property real iconSize: 24
    property color color: Theme.brownText
    property string accessibleName: ""
    // Shown after a short rest of the pointer; none when empty.
    property string toolTip: ""
    readonly property bool hovered: mouse.containsMouse
    signal clicked()

    implicitWidth: iconSize + 16
    implicitHeight: iconSize + 16
    Accessible.role: Accessible.Button
    Accessible.name: root.accessibleName
    Accessible.onPressAction: root.clicked()
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.4

    FocusRing {
        controlRadius: width / 2
        onActivated: root.clicked()
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: mouse.pressed ? Qt.rgba(0.48, 0.38, 0.33, 0.16) : (mouse.containsMouse ? Qt.rgba(0.48, 0.38, 0.33, 0.08) : "transparent")
    }
    Image {
        anchors.centerIn: parent
        width: root.iconSize
        height: root.iconSize
        sourceSize: Theme.pixelSize(root.iconSize * 2, root.iconSize * 2)
        source: root.iconName !== "" ? Theme.icon(root.iconName, root.color) : ""
    }
    // A press puts the tip away until the pointer leaves: what the button
    // opens (a menu, a panel) covers it, and its hover is no longer fresh.
    property bool tipDismissed: false
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onPressed: root.tipDismissed = true
        onContainsMouseChanged: if (!containsMouse) root.tipDismissed = false
        onClicked: root.clicked()
    }
    ToolTip.visible: root.toolTip !== "" && root.hovered && !root.tipDismissed
    ToolTip.text: root.toolTip
    ToolTip.delay: 600
}
