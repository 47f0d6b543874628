import QtQuick
import Velmora

// The binding strip of a book: darker for 4/7 of its width, lighter after.
Row {
    id: root

    property color color: Theme.bookSkin

    Rectangle {
        width: root.width * 4 / 7
        height: root.height
        color: ShelfGeometry.darken(root.color, 0.16)
    }
    Rectangle {
        width: root.width - root.width * 4 / 7
        height: root.height
        color: ShelfGeometry.lighten(root.color, 0.12)
    }
}
