import QtQuick
import Velmora

// The standard notification bubble: white text on dark brown (red-brown for errors).
Item {
    id: root
    objectName: "notificationBubble"

    property string message: ""
    property bool isError: false
    // The window less 32 on either side.
    property real maxWidth: 600

    width: Math.min(label.implicitWidth + 48, maxWidth)
    height: label.implicitHeight + 32

    SoftShadow {
        anchors.fill: parent
        radius: Theme.notificationRadius
        color: Theme.notificationShadow
        offsetY: 4
        blur: 16
    }
    Rectangle {
        objectName: "notificationBackground"
        anchors.fill: parent
        radius: Theme.notificationRadius
        color: root.isError ? Theme.notificationErrorBackground : Theme.notificationBackground
    }
    Text {
        id: label
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 16
        anchors.bottomMargin: 16
        text: root.message
        color: Theme.paperWhite
        font: AppFonts.body(Theme.notificationTextSize, 600)
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.message
    }
}
