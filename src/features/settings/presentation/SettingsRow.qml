import QtQuick
import Velmora

// One line of a settings card: a label, a value and, for an action, a
// chevron or another trailing icon. The divider sits above every row but
// the first.
Item {
    id: root

    property string label: ""
    property string value: ""
    // "chevron_right", "open_in_new" or "" for a plain row.
    property string trailingIcon: ""
    property bool actionable: trailingIcon !== ""
    property bool divided: true
    signal activated()

    width: parent ? parent.width : 0
    implicitHeight: Math.max(52, labelText.implicitHeight + 28)

    Accessible.role: root.actionable ? Accessible.Button : Accessible.StaticText
    Accessible.name: root.value !== "" ? root.label + " " + root.value : root.label
    activeFocusOnTab: root.actionable

    FocusRing {
        onActivated: root.activated()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.detailMenuHover
        visible: root.actionable && (hover.hovered || root.activeFocus)
    }
    Rectangle {
        visible: root.divided
        x: 16
        width: parent.width - 32
        height: 1
        color: Theme.cardBorder
    }

    Text {
        id: labelText
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: valueText.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        font: AppFonts.body(15)
        color: Theme.darkText
        wrapMode: Text.Wrap
    }
    Text {
        id: valueText
        objectName: root.objectName !== "" ? root.objectName + "Value" : ""
        anchors.right: icon.visible ? icon.left : parent.right
        anchors.rightMargin: icon.visible ? 6 : 16
        anchors.verticalCenter: parent.verticalCenter
        text: root.value
        font: AppFonts.body(15, 600)
        color: Theme.mutedText
    }
    Image {
        id: icon
        visible: root.trailingIcon !== ""
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? 20 : 0
        height: 20
        sourceSize: Theme.pixelSize(40, 40)
        source: visible ? Theme.icon(root.trailingIcon, Theme.mutedText) : ""
    }

    HoverHandler {
        id: hover
        enabled: root.actionable
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        enabled: root.actionable
        onTapped: root.activated()
    }
}
