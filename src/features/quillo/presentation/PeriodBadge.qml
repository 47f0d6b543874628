import QtQuick
import Velmora

// A small rounded label next to a year or month ("今年", "今月").
Rectangle {
    id: root

    property string text: ""

    implicitWidth: label.implicitWidth + 14
    implicitHeight: label.implicitHeight + 4
    radius: height / 2
    color: Theme.goldLight

    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        font: AppFonts.body(11, 600)
        color: Theme.gold
    }
}
