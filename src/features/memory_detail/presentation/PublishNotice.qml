import QtQuick
import Velmora

// Says that the photo is on the web; nothing otherwise.
Row {
    id: root
    property bool published: false
    visible: published
    spacing: 6
    opacity: 0.55
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text
    Image {
        anchors.verticalCenter: parent.verticalCenter
        width: 17
        height: 17
        sourceSize.width: 34
        sourceSize.height: 34
        source: Theme.icon("cloud_done", Theme.darkText)
    }
    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        text: DetailTexts.published
        color: Theme.darkText
        font: AppFonts.body(14, 400, 0.5)
    }
}
