import QtQuick
import Velmora

// What a screen shows when its list failed to load.
Item {
    id: root
    objectName: "loadErrorView"

    property real padding: Theme.loadErrorPadding
    property string message: ErrorTexts.loadFailure
    property string iconName: ""
    signal retry()

    Column {
        anchors.centerIn: parent
        spacing: 10

        Image {
            visible: root.iconName !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40
            sourceSize: Theme.pixelSize(80, 80)
            source: root.iconName !== "" ? Theme.icon(root.iconName, Theme.mutedText) : ""
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, root.width - 2 * root.padding)
            text: root.message
            font: AppFonts.body(15)
            color: Theme.brownText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        AppButton {
            objectName: "loadErrorRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            text: CommonTexts.retry
            onClicked: root.retry()
        }
    }
}
