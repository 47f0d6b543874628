import QtQuick
import Velmora

// Shown when the app may not read the photo library.
Item {
    id: root
    objectName: "periodSelectPermissionDeniedView"

    signal reload()

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 14

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 56
            sourceSize.width: 112
            sourceSize.height: 112
            source: Theme.icon("photo_library", Theme.mutedText)
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: QuilloTexts.permissionNeeded
            font: AppFonts.body(15)
            color: Theme.brownText
        }
        AppButton {
            objectName: "permissionOpenSettings"
            anchors.horizontalCenter: parent.horizontalCenter
            text: QuilloTexts.openSettings
            onClicked: PeriodSelectRules.openPhotoSettings()
        }
        AppButton {
            objectName: "permissionReload"
            anchors.horizontalCenter: parent.horizontalCenter
            variant: "outlined"
            text: QuilloTexts.reload
            onClicked: root.reload()
        }
    }
}
