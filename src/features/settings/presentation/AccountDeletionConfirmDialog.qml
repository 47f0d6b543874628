import QtQuick
import Velmora

// Asks before the account is deleted. Closes its modal with true to delete,
// false to keep it; any other way of closing counts as false.
Item {
    id: root
    objectName: "accountDeletionConfirm"

    // Set by the modal panel that shows this.
    property var modal: null

    implicitWidth: 400
    implicitHeight: content.implicitHeight + 48

    Keys.onReturnPressed: if (root.modal) root.modal.closeWith(true)

    Column {
        id: content
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 16

        Text {
            objectName: "accountDeletionConfirmTitle"
            width: parent.width
            text: SettingsTexts.deleteAccountQuestion
            font: AppFonts.title(18, 700)
            color: Theme.dangerInk
            wrapMode: Text.Wrap
        }

        Column {
            width: parent.width
            spacing: 12
            Text {
                width: parent.width
                text: SettingsTexts.deleteAccountCloud
                font: AppFonts.body(15)
                color: Theme.darkText
                wrapMode: Text.Wrap
                lineHeight: 1.3
            }
            Text {
                width: parent.width
                text: SettingsTexts.deleteAccountLocal
                font: AppFonts.body(15, 700)
                color: Theme.darkText
                wrapMode: Text.Wrap
            }
        }

        Row {
            anchors.right: parent.right
            spacing: 8
            AppButton {
                objectName: "accountDeletionCancel"
                variant: "text"
                text: SettingsTexts.cancel
                onClicked: if (root.modal) root.modal.closeWith(false)
            }
            AppButton {
                objectName: "accountDeletionConfirmButton"
                variant: "text"
                accent: Theme.dangerInk
                text: SettingsTexts.deleteAction
                onClicked: if (root.modal) root.modal.closeWith(true)
            }
        }
    }
}
