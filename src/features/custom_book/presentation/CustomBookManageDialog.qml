pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora

// Renaming or unbinding one hand-made book. Shown in a modal panel that an
// outside click never closes, and nothing closes while the change is saved.
// Closes its modal with true after a change, undefined when cancelled.
Item {
    id: root
    objectName: "customBookManageDialog"

    property alias bookId: manage.bookId
    property alias title: manage.title
    // CustomBookManageModel.Rename or CustomBookManageModel.Delete
    property alias mode: manage.mode
    // Set by the modal panel that shows this.
    property var modal: null
    // The panel takes the keys as it opens; the field (or, when unbinding,
    // the dialog itself) asks for them after, so Enter confirms.
    Connections {
        target: root.modal
        ignoreUnknownSignals: true
        function onOpened() {
            if (root.renaming)
                nameField.forceActiveFocus()
            else
                root.forceActiveFocus()
        }
    }
    // The field lets Enter through, so both modes confirm here; Escape is
    // left to the panel, which cancels.
    Keys.onReturnPressed: manage.confirm()
    Keys.onEnterPressed: manage.confirm()
    readonly property CustomBookManageModel manageModel: manage
    readonly property bool renaming: manage.mode === CustomBookManageModel.Rename

    implicitWidth: 380
    implicitHeight: content.implicitHeight + 48

    CustomBookManageModel {
        id: manage
        onDone: {
            if (root.modal)
                root.modal.closeWith(true)
        }
    }

    Binding {
        target: root.modal
        when: root.modal !== null
        property: "closePolicy"
        value: manage.saving ? Popup.NoAutoClose : Popup.CloseOnEscape
    }

    Binding {
        target: root.modal
        when: root.modal !== null
        property: "barrierColor"
        value: Theme.dialogScrim
    }

    Column {
        id: content
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 16

        Text {
            objectName: "manageDialogTitle"
            width: parent.width
            text: root.renaming ? CustomBookTexts.rename : CustomBookTexts.unbind
            font: AppFonts.title(18, 600)
            color: Theme.darkText
        }

        TextField {
            id: nameField
            objectName: "manageDialogField"
            visible: root.renaming
            width: parent.width
            text: manage.text
            maximumLength: 40
            enabled: !manage.saving
            Accessible.name: CustomBookTexts.bookName
            font: AppFonts.body(15)
            color: Theme.darkText
            onTextEdited: manage.text = text
            background: Rectangle {
                implicitHeight: 44
                radius: 10
                color: Theme.paperWhite
                border.width: nameField.activeFocus ? 1.5 : 1
                border.color: nameField.activeFocus ? Theme.primary : Theme.outlineVariant
            }
        }

        Text {
            objectName: "manageDialogMessage"
            visible: !root.renaming
            width: parent.width
            text: CustomBookTexts.unbindMessage(manage.title)
            wrapMode: Text.Wrap
            font: AppFonts.body(15)
            lineHeight: 1.3
            color: Theme.darkText
        }

        Text {
            objectName: "manageDialogFailure"
            visible: manage.failed
            width: parent.width
            text: manage.failureText
            wrapMode: Text.Wrap
            font: AppFonts.body(13)
            color: Theme.error
        }

        Row {
            anchors.right: parent.right
            spacing: 8
            AppButton {
                objectName: "manageDialogCancel"
                variant: "text"
                text: CustomBookTexts.cancel
                enabled: !manage.saving
                onClicked: if (root.modal) root.modal.closeWith(undefined)
            }
            AppButton {
                objectName: "manageDialogConfirm"
                variant: "filled"
                text: root.renaming ? CustomBookTexts.confirmRename : CustomBookTexts.unbind
                enabled: manage.canConfirm
                onClicked: manage.confirm()
            }
        }
    }
}
