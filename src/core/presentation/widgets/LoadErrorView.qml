import QtQuick
import Velmora

// What a screen shows when its list failed to load.
Item {
    id: root
    objectName: "loadErrorView"

    property real padding: Theme.loadErrorPadding
    signal retry()

    Column {
        anchors.centerIn: parent
        spacing: 10

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, root.width - 2 * root.padding)
            text: ErrorTexts.loadFailure
            font: AppFonts.body(15)
            color: Theme.brownText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        AppButton {
            objectName: "loadErrorRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "再試行"
            onClicked: root.retry()
        }
    }
}
