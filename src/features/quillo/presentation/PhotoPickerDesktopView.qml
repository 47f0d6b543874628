import QtQuick
import QtQuick.Controls.Basic
import Velmora

// Body of the single-photo picker: a spinner while picking, the error view
// when the picked file cannot be read.
Item {
    id: root
    objectName: "photoPickerDesktopView"

    required property PhotoPickerModel model
    signal retryRequested()
    signal backRequested()

    Column {
        anchors.centerIn: parent
        spacing: 14
        visible: root.model.running && !root.model.failed

        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: parent.visible
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: QuilloTexts.picking
            font: AppFonts.body(AppDimensions.captionTextSize)
            color: Theme.captionText
        }
    }

    Column {
        objectName: "photoPickerError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 14
        visible: root.model.failed

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 56
            sourceSize.width: 112
            sourceSize.height: 112
            source: Theme.icon("broken_image", Theme.mutedText)
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.model.failureMessage
            font: AppFonts.body(15)
            color: Theme.brownText
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            AppButton {
                objectName: "photoPickerBack"
                variant: "outlined"
                text: QuilloTexts.back
                onClicked: root.backRequested()
            }
            AppButton {
                objectName: "photoPickerRetry"
                text: QuilloTexts.pickAgain
                onClicked: root.retryRequested()
            }
        }
    }
}
