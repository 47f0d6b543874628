import QtQuick
import Velmora

// Fits a photo into a box: centred, letterboxed, rounded, with soft edges.
Item {
    id: root
    objectName: "photoDisplayFrame"

    property real aspectRatio: 1
    // Give either, both or neither; the rest follows the rules of the frame.
    property var frameWidth: undefined
    property var frameHeight: undefined
    property real minHeight: 112
    property real maxHeight: 240
    property real minAspectRatio: 0.45
    property var maxAspectRatio: 1.9
    property real cornerRadius: 0
    property real fadeLeft: 0.03
    property real fadeRight: 0.03
    property real fadeTop: 0.03
    property real fadeBottom: 0.03
    // Room from the parent; undefined when unbounded.
    property var availableWidth: parent ? parent.width : undefined
    property var availableHeight: undefined
    default property alias content: photo.data

    readonly property photoFrameLayout frame: PhotoGeometry.frameLayout(aspectRatio, frameWidth, frameHeight, minHeight, maxHeight,
                                                                        minAspectRatio, maxAspectRatio, availableWidth, availableHeight)
    readonly property real photoWidth: frame.photoWidth
    readonly property real photoHeight: frame.photoHeight

    implicitWidth: frame.boxWidth
    implicitHeight: frame.boxHeight
    width: implicitWidth
    height: implicitHeight

    Item {
        id: photo
        width: root.photoWidth
        height: root.photoHeight
        anchors.centerIn: parent
    }

    // The edges fade into the page: the fade colour follows the page behind.
    property color fadeColor: Theme.pageBackground
    // A side without a fade keeps the photo: two stops at the same place would paint the edge colour across.
    readonly property color clearColor: Qt.rgba(fadeColor.r, fadeColor.g, fadeColor.b, 0)
    readonly property real fl: PhotoGeometry.clampFade(fadeLeft)
    readonly property real fr: PhotoGeometry.clampFade(fadeRight)
    readonly property real ft: PhotoGeometry.clampFade(fadeTop)
    readonly property real fb: PhotoGeometry.clampFade(fadeBottom)

    Rectangle {
        anchors.fill: photo
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: root.fl > 0 ? root.fadeColor : root.clearColor }
            GradientStop { position: root.fl; color: root.clearColor }
            GradientStop { position: Math.max(root.fl, 1 - root.fr); color: root.clearColor }
            GradientStop { position: 1; color: root.fr > 0 ? root.fadeColor : root.clearColor }
        }
    }
    Rectangle {
        anchors.fill: photo
        gradient: Gradient {
            GradientStop { position: 0; color: root.ft > 0 ? root.fadeColor : root.clearColor }
            GradientStop { position: root.ft; color: root.clearColor }
            GradientStop { position: Math.max(root.ft, 1 - root.fb); color: root.clearColor }
            GradientStop { position: 1; color: root.fb > 0 ? root.fadeColor : root.clearColor }
        }
    }
    // Rounded corners: the page colour drawn over the corners of the box.
    Rectangle {
        anchors.fill: photo
        anchors.margins: -root.cornerRadius
        visible: root.cornerRadius > 0
        color: "transparent"
        radius: root.cornerRadius * 2
        border.width: root.cornerRadius
        border.color: root.fadeColor
    }
}
