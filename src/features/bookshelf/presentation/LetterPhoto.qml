import QtQuick
import Velmora

// The letter look's photo: framed with rounded soft edges, the date on it.
PhotoDisplayFrame {
    id: root
    property detailPage page
    property real boxWidth: 200
    property real boxHeight: 150
    property real dateSize: 11
    property string dateText: page.dateDot
    readonly property alias image: photo

    aspectRatio: page.aspect
    frameWidth: boxWidth
    frameHeight: boxHeight
    minHeight: 0
    maxHeight: 100000
    minAspectRatio: 0.05
    maxAspectRatio: 20
    cornerRadius: 8

    AppPhotoImage {
        id: photo
        anchors.fill: parent
        source: root.page.photo
        fillMode: Image.PreserveAspectFit
        filterQuality: "medium"
        displaySize: Qt.size(root.photoWidth, root.photoHeight)
        decodeSize: Qt.size(root.photoWidth, root.photoHeight)
        reloadable: true
    }
    DetailDateChip {
        x: 10
        y: parent.height - 10 - height
        text: root.dateText
        fontSize: root.dateSize
    }
}
