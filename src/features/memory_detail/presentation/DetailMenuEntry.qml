import QtQuick
import QtQuick.Controls.Basic
import Velmora

// One entry of the page menu; an entry not shown takes no room.
MenuItem {
    id: root

    property bool shown: true

    visible: root.shown
    height: root.shown ? Theme.detailMenuEntryHeight : 0
    implicitHeight: height
    font: AppFonts.body(14, 600)
    Accessible.name: root.text
    contentItem: Text {
        text: root.text
        font: root.font
        color: Theme.detailBarInk
        verticalAlignment: Text.AlignVCenter
        leftPadding: 8
    }
    background: Rectangle {
        radius: 10
        color: root.highlighted ? Theme.detailMenuHover : "transparent"
    }
}
