import QtQuick
import Velmora

// A photo mounted as a print: a white frame of 6 with a soft shadow, turned a
// little, two strips of tape over opposite corners and the date on it.
Item {
    id: root
    property appPhotoSource source
    property real photoWidth: 200
    property real photoHeight: 150
    property string dateText
    property real dateSize: 11
    readonly property alias image: photo
    // The missing photo's "写真の置き場所を直す".
    signal relinkRequested()

    width: photoWidth + 12
    height: photoHeight + 12
    rotation: 0.014 * 180 / Math.PI
    antialiasing: true

    SoftShadow {
        anchors.fill: parent
        color: Theme.detailShadow
        blur: 14
        offsetY: 4
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.paperWhite
        antialiasing: true
    }
    AppPhotoImage {
        id: photo
        x: 6
        y: 6
        width: root.photoWidth
        height: root.photoHeight
        source: root.source
        fillMode: Image.PreserveAspectFit
        filterQuality: "medium"
        displaySize: Qt.size(root.photoWidth, root.photoHeight)
        decodeSize: Qt.size(root.photoWidth, root.photoHeight)
        reloadable: true
        relinkable: true
        onRelinkRequested: root.relinkRequested()
    }
    DetailDateChip {
        x: 6 + 10
        y: 6 + root.photoHeight - 10 - height
        text: root.dateText
        fontSize: root.dateSize
    }
    Rectangle {
        width: 60
        height: 26
        radius: 2
        color: Theme.detailPrintTape
        x: -width / 2 + 8
        y: -height / 2 + 4
        rotation: -0.052 * 180 / Math.PI
        antialiasing: true
    }
    Rectangle {
        width: 55
        height: 26
        radius: 2
        color: Theme.detailPrintTape
        x: root.width - width / 2 - 8
        y: root.height - height / 2 - 4
        rotation: 0.035 * 180 / Math.PI
        antialiasing: true
    }
}
