import QtQuick
import Velmora

// Deleting the account, below the settings groups. Takes no space unless
// signed in; asks before deleting, and reacts to nothing while it deletes.
Item {
    id: root
    objectName: "settingsDeleteAccount"

    // The page the confirmation opens over.
    required property Item context

    readonly property AccountDeletionSectionModel section: section

    AccountDeletionSectionModel {
        id: section
        onNotify: (message, isError) => isError ? AppFeedback.showErrorSnackBar(message)
                                                : AppFeedback.showSuccessSnackBar(message)
    }

    // No sign-in exists in the app: a keyring that does not answer is
    // nothing the user can act on here, so it is not said.
    visible: section.shown
    width: parent ? parent.width : 0
    height: visible ? 32 + card.height : 0

    function confirm() {
        if (section.deleting)
            return
        AppModals.showPlatformModal(confirmDialog, root.context, {
            barrierColor: Theme.dialogScrim,
            desktopConstraints: { maxWidth: 440 }
        }).then(answer => {
            if (answer === true && root && section.shown)
                section.deleteAccount()
        })
    }

    Rectangle {
        id: card
        objectName: "settingsDeleteAccountCard"
        visible: section.shown
        y: 32
        width: parent.width
        height: texts.implicitHeight + 32
        radius: 12
        color: Theme.dangerCardBackground
        border.width: 1
        border.color: Theme.dangerCardBorder

        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: SettingsTexts.deleteAccount
        Keys.onReturnPressed: root.confirm()
        Keys.onSpacePressed: root.confirm()

        Column {
            id: texts
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 40 - (ring.visible ? ring.width + 12 : 0)
            spacing: 4

            Text {
                objectName: "settingsDeleteAccountTitle"
                width: parent.width
                text: SettingsTexts.deleteAccount
                font: AppFonts.body(AppDimensions.desktop ? 25 : 14, 600)
                color: Theme.dangerInk
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                text: SettingsTexts.deleteAccountNote
                font: AppFonts.body(AppDimensions.desktop ? 20 : 12)
                color: Theme.mutedText
                wrapMode: Text.Wrap
            }
        }

        ProgressRing {
            id: ring
            objectName: "settingsDeleteAccountProgress"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            size: 18
            visible: section.deleting
            running: visible
        }

        MouseArea {
            anchors.fill: parent
            enabled: !section.deleting
            cursorShape: Qt.PointingHandCursor
            onClicked: root.confirm()
        }
    }

    Component {
        id: confirmDialog
        AccountDeletionConfirmDialog {}
    }
}
