import QtQuick
import Velmora

// The row under a list while the library is still being counted.
Item {
    id: root
    objectName: "scanningCountRow"

    // "2024年" or "3月"; empty when the period being counted is not known.
    property string label: ""

    implicitHeight: 52

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: root.label !== ""
        text: root.label
        font: AppFonts.body(15)
        color: Theme.mutedText
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: QuilloTexts.counting
        font: AppFonts.body(13)
        color: Theme.mutedText
    }
}
