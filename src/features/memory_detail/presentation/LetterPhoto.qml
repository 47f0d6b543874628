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
    // The narrow letter look places its date on the header instead.
    property bool showDate: true
    readonly property alias image: photo
    // The missing photo's "写真の置き場所を直す".
    signal relinkRequested()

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
        relinkable: true
        onRelinkRequested: root.relinkRequested()
    }
    DetailDateChip {
        visible: root.showDate
        x: 10
        y: parent.height - 10 - height
        text: root.dateText
        fontSize: root.dateSize
    }
}
