import QtQuick
import Velmora

// A shelf heading: a short gold bar, then the text.
Item {
    id: root

    property string text: ""
    property real fontSize: 16

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 10

    Row {
        id: row
        spacing: 6
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 3
            height: root.fontSize + 2
            color: Theme.gold
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: AppFonts.title(root.fontSize, 600)
            color: Theme.brownText
        }
    }
}
