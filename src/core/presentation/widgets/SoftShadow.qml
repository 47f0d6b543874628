pragma ComponentBehavior: Bound
import QtQuick

// A soft shadow behind a rounded box, drawn as stacked translucent rings so it
// looks the same on every renderer. Place it as a sibling under the box.
Item {
    id: root

    property real radius: 0
    property real blur: 16
    property color color: "#40000000"
    property real offsetX: 0
    property real offsetY: 4
    property real spread: 0
    // Only the halo outside the box (for glows around a see-through ring).
    property bool hollow: false
    readonly property int steps: 6

    Repeater {
        model: root.steps
        Rectangle {
            required property int index
            readonly property real grow: root.spread + root.blur / 2 * (index + 1) / root.steps
            x: root.offsetX - grow
            y: root.offsetY - grow
            width: root.width + 2 * grow
            height: root.height + 2 * grow
            radius: root.radius + grow
            readonly property color tone: Qt.rgba(root.color.r, root.color.g, root.color.b, root.color.a / root.steps)
            color: root.hollow ? "transparent" : tone
            border.width: root.hollow ? root.blur / 2 / root.steps + 1 : 0
            border.color: tone
        }
    }
}
