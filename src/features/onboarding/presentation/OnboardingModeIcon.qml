import QtQuick
import Velmora

// One way of choosing photos: its picture and a short label.
Column {
    id: root

    property string imageSource: ""
    property string label: ""

    spacing: 8

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 100
        width: 100
        source: root.imageSource
        sourceSize: Theme.pixelSize(200, 200)
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.label
        font: AppFonts.body(12)
        color: Theme.mutedText
        horizontalAlignment: Text.AlignHCenter
    }
}
