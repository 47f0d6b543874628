import QtQuick
import Velmora

// Lifts and tilts its content a little while the pointer is over it, like a
// book drawn half out of the shelf.
Item {
    id: root

    // Named apart from Item.enabled: a bare "enabled" here would hide it.
    property bool liftEnabled: true
    default property alias content: holder.data
    readonly property bool lifted: hover.hovered && root.liftEnabled
    signal hoverChanged(bool hovered)

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    HoverHandler {
        id: hover
        enabled: root.liftEnabled
        cursorShape: Qt.PointingHandCursor
        onHoveredChanged: root.hoverChanged(hovered)
    }

    Item {
        id: holder
        width: root.width
        height: root.height
        y: root.lifted ? -Theme.bookLiftDistance : 0
        rotation: root.lifted ? Theme.bookLiftDegrees : 0
        Behavior on y { NumberAnimation { duration: Theme.reducedMotion ? 0 : Theme.bookLiftMs; easing.type: Easing.OutCubic } }
        Behavior on rotation { NumberAnimation { duration: Theme.reducedMotion ? 0 : Theme.bookLiftMs; easing.type: Easing.OutCubic } }
    }
}
