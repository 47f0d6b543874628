import QtQuick
import Velmora

// A book or shelf surface: a gradient or colour, the paper or wood texture
// multiplied in, and the structure lines of its kind. The decoration never
// takes a pointer event.
Item {
    id: root

    // "spine", "emptySpine", "cover" or "shelf"
    property string kind: "spine"
    property color colorTop: Theme.bookSkin
    property color colorBottom: colorTop
    property real radius: 2
    property color pageColor: Theme.pageBackground
    property real padding: 0
    default property alias content: holder.data

    readonly property color tint: ShelfGeometry.mix(colorTop, colorBottom, 0.5)

    SoftShadow {
        anchors.fill: parent
        visible: root.kind === "spine"
        radius: root.radius
        color: Qt.rgba(0, 0, 0, 0.3)
        offsetY: 1
        blur: 2
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: root.colorTop }
            GradientStop { position: 1; color: root.colorBottom }
        }
    }
    // Texture tinted by the surface colour.
    Image {
        anchors.fill: parent
        visible: root.kind !== "emptySpine"
        source: root.kind !== "emptySpine" ? Theme.multiplied(ShelfGeometry.textureFor(root.kind), root.tint) : ""
        fillMode: Image.Tile
        horizontalAlignment: Image.AlignLeft
        verticalAlignment: Image.AlignTop
        opacity: ShelfGeometry.textureOpacity(root.kind)
        smooth: true
    }
    // Spine: dark bands at the sides and a light line along the top.
    Rectangle {
        anchors.fill: parent
        visible: root.kind === "spine"
        radius: root.radius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.28) }
            GradientStop { position: 0.12; color: Qt.rgba(0, 0, 0, 0) }
            GradientStop { position: 0.88; color: Qt.rgba(0, 0, 0, 0) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.28) }
        }
    }
    Rectangle {
        visible: root.kind === "spine"
        width: parent.width; height: 1
        color: Theme.wash(0.35)
    }
    // Cover: a darker strip on the right and the bottom.
    Rectangle {
        visible: root.kind === "cover"
        anchors.right: parent.right
        width: 1.5; height: parent.height
        color: Qt.rgba(0, 0, 0, 0.18)
    }
    Rectangle {
        visible: root.kind === "cover"
        anchors.bottom: parent.bottom
        width: parent.width; height: 1.5
        color: Qt.rgba(0, 0, 0, 0.18)
    }
    // Page edge along the bottom of spines.
    Rectangle {
        visible: root.kind === "spine" || root.kind === "emptySpine"
        anchors.bottom: parent.bottom
        width: parent.width; height: 2
        color: Qt.rgba(root.pageColor.r, root.pageColor.g, root.pageColor.b, 0.8)
    }
    // Shelf: a light line along the bottom.
    Rectangle {
        visible: root.kind === "shelf"
        anchors.bottom: parent.bottom
        width: parent.width; height: 1
        color: Theme.wash(0.35)
    }
    Item {
        id: holder
        anchors.fill: parent
        anchors.margins: root.padding
    }
}
