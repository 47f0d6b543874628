import QtQuick
import Velmora

// A date on frosted white over a photo.
Rectangle {
    id: root
    property string text
    property real fontSize: 11
    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: 4
    color: Theme.wash(0.82)
    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        color: Theme.detailInk
        font: AppFonts.body(root.fontSize, 500, 0.3)
    }
}
