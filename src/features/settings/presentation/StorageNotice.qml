import QtQuick
import Velmora

// Where the diary is kept, and that a backup is the user's to make.
Rectangle {
    id: root
    objectName: "settingsStorageNotice"

    height: text.implicitHeight + 32
    radius: 12
    color: Theme.noticeBackground
    border.width: 1
    border.color: Theme.cardBorder

    Image {
        id: icon
        x: 16
        y: 17
        width: 20
        height: 20
        sourceSize: Theme.pixelSize(40, 40)
        source: Theme.icon("info", Theme.gold)
    }
    Text {
        id: text
        anchors.left: icon.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 16
        text: SettingsTexts.storageNotice
        font: AppFonts.body(14)
        color: Theme.darkText
        wrapMode: Text.Wrap
        lineHeight: 1.6
    }
}
