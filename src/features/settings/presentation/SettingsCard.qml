import QtQuick
import Velmora

// A white card whose rows are divided by thin lines.
Rectangle {
    id: root

    default property alias rows: column.data

    width: parent ? parent.width : 0
    height: column.implicitHeight
    radius: 14
    color: Theme.paperWhite
    border.width: 1
    border.color: Theme.cardBorder
    clip: true

    Column {
        id: column
        width: parent.width
    }
}
