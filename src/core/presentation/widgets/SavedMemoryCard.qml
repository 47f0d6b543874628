import QtQuick
import Velmora

// The card shown for a moment after a memory was saved.
Rectangle {
    id: root
    objectName: "savedMemoryCard"

    property string message: ""

    width: column.implicitWidth + 40
    height: column.implicitHeight + 32
    radius: 14
    color: Theme.savedCardBackground
    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.message

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 12
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: implicitWidth > 0 ? 200 * implicitHeight / implicitWidth : 150
            source: "qrc:/Velmora/assets/UI/save_fin.webp"
            sourceSize.width: 400
            fillMode: Image.PreserveAspectFit
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                sourceSize: Theme.pixelSize(36, 36)
                source: Theme.icon("menu_book", Theme.brownText)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.message
                font: AppFonts.body(AppDimensions.memoryTextSize, 600)
                color: Theme.brownText
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
