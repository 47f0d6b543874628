pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// Ruled paper: full-width 1-pixel lines every `spacing`, the first at
// `offset` (or one spacing down when the offset is 0). Only the lines inside
// the visible window are made, so a page thousands of pixels tall stays cheap.
Item {
    id: root
    property real spacing: 32
    property real offset: 0
    property color lineColor: Theme.detailRule
    // The part of the paper on screen, in its own coordinates.
    property real windowTop: 0
    property real windowHeight: height

    readonly property real first: offset > 0 ? offset : spacing
    readonly property int firstVisible: Math.max(0, Math.floor((windowTop - first) / spacing))
    readonly property int lastVisible: spacing > 0
        ? Math.floor((Math.min(height - 1, windowTop + windowHeight) - first) / spacing) : -1

    Repeater {
        model: Math.max(0, root.lastVisible - root.firstVisible + 1)
        Rectangle {
            required property int index
            x: 0
            y: root.first + (root.firstVisible + index) * root.spacing
            width: root.width
            height: 1
            color: root.lineColor
        }
    }
}
