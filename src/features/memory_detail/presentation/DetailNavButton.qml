import QtQuick
import Velmora

// A page-turning button of the narrow layouts: "album" is a white pill,
// "letter" gold words alone. Faded and inert when there is no page that way.
Item {
    id: root
    property string text
    property string look: "album"
    property bool active: true
    signal activated()

    implicitWidth: label.implicitWidth + (look === "album" ? 28 : 8)
    implicitHeight: label.implicitHeight + (look === "album" ? 12 : 8)
    opacity: active ? 1 : 0.3
    enabled: active
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (root.active) root.activated()

    Rectangle {
        visible: root.look === "album"
        anchors.fill: parent
        radius: height / 2
        color: Theme.wash(0.8)
        border.color: Theme.cardBorder
        border.width: 1
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        color: Theme.gold
        font: root.look === "album" ? AppFonts.body(11, 600) : AppFonts.body(14, 400, 1)
    }
    TapHandler {
        enabled: root.active
        onTapped: root.activated()
    }
}
