import QtQuick
import Velmora

// A rounded paper card with a thin warm border. Content goes inside the padding.
Rectangle {
    id: root

    property real padding: 14
    property bool hoverable: false
    property bool hovered: hover.hovered
    default property alias content: inner.data

    radius: Theme.helpCardRadius
    color: Theme.wash(root.hoverable && root.hovered ? 0.95 : 0.72)
    border.width: 1
    border.color: Theme.cardBorder
    implicitWidth: inner.childrenRect.width + 2 * padding
    implicitHeight: inner.childrenRect.height + 2 * padding

    HoverHandler {
        id: hover
        enabled: root.hoverable
        cursorShape: root.hoverable ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: root.padding
    }
}
