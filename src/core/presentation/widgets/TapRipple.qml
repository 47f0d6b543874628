import QtQuick
import Velmora

// Adds a press highlight and a spreading ripple over its child; adds no
// accessibility node of its own.
Item {
    id: root

    property real borderRadius: 0
    property color splashColor: Qt.rgba(0.73, 0.56, 0.31, 0.18)
    default property alias content: holder.data
    signal tapped()

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
    }
    Rectangle {
        id: ink
        anchors.fill: parent
        radius: root.borderRadius
        color: "transparent"
        clip: true
        Rectangle {
            anchors.fill: parent
            radius: root.borderRadius
            color: Qt.rgba(root.splashColor.r, root.splashColor.g, root.splashColor.b, root.splashColor.a / 2)
            visible: mouse.pressed
        }
        Rectangle {
            id: splash
            property real size: 0
            x: mouse.pressX - size / 2
            y: mouse.pressY - size / 2
            width: size
            height: size
            radius: size / 2
            color: root.splashColor
            opacity: 0
        }
    }
    ParallelAnimation {
        id: spread
        NumberAnimation { target: splash; property: "size"; from: 0; to: 2 * Math.hypot(root.width, root.height); duration: Theme.rippleGrowMs; easing.type: Easing.OutCubic }
        NumberAnimation { target: splash; property: "opacity"; from: 1; to: 0; duration: Theme.rippleFadeMs }
    }
    MouseArea {
        id: mouse
        property real pressX: 0
        property real pressY: 0
        anchors.fill: parent
        Accessible.ignored: true
        onPressed: m => {
            pressX = m.x
            pressY = m.y
            spread.restart()
        }
        onClicked: root.tapped()
    }
}
