import QtQuick
import Velmora

// The ring around a control that has the keyboard, drawn only when the focus
// came from the keyboard (Tab), never after a click. Enter, Return or Space on
// the control run activated(), like a click. Place it inside the control.
Rectangle {
    id: root
    objectName: "focusRing"

    // The control's own corner radius; the ring follows it outside.
    property real controlRadius: 0
    property alias activateOnKeys: watch.activateOnKeys
    readonly property bool shown: watch.keyboardFocus
    signal activated()

    readonly property real outset: Theme.focusRingGap + Theme.focusRingWidth

    anchors.fill: parent
    anchors.margins: -root.outset
    radius: root.controlRadius > 0 ? root.controlRadius + root.outset : 0
    color: "transparent"
    border.width: Theme.focusRingWidth
    border.color: Theme.focusRing
    visible: root.shown
    z: 100

    KeyboardFocusWatch {
        id: watch
        item: root.parent
        onActivated: root.activated()
    }
}
