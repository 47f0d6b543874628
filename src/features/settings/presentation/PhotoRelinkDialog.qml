import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The folder relink dialog: searching, what it found, applying, the result.
// Only Escape and its own buttons close it (never a press outside), and
// nothing closes it while it applies.
Item {
    id: root
    objectName: "photoRelinkDialog"

    property var modal: null
    property string folder: ""

    readonly property bool busy: relink.stage === PhotoRelinkDialogModel.Scanning
                                 || relink.stage === PhotoRelinkDialogModel.Applying

    implicitWidth: 460
    implicitHeight: column.implicitHeight + 48

    PhotoRelinkDialogModel {
        id: relink
        onCloseRequested: if (root.modal) root.modal.closeWith(undefined)
    }

    Component.onCompleted: relink.start(root.folder)

    onModalChanged: {
        if (!root.modal)
            return
        root.modal.closePolicy = Qt.binding(() => relink.closable ? Popup.CloseOnEscape : Popup.NoAutoClose)
        root.modal.closed.connect(relink.close)
    }

    Column {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: 16

        Text {
            width: parent.width
            text: SettingsTexts.relinkPhotos
            font: AppFonts.title(18, 600)
            color: Theme.darkText
            wrapMode: Text.Wrap
        }

        Row {
            visible: root.busy
            spacing: 12
            ProgressRing {
                anchors.verticalCenter: parent.verticalCenter
                size: 18
                running: root.busy
            }
            Text {
                objectName: "relinkSearching"
                anchors.verticalCenter: parent.verticalCenter
                text: SettingsTexts.relinkSearching
                font: AppFonts.body(AppDimensions.desktop ? 20 : 12)
                color: Theme.darkText
            }
        }

        Text {
            objectName: "relinkMessage"
            visible: !root.busy
            width: parent.width
            text: relink.message
            font: AppFonts.body(AppDimensions.desktop ? 20 : 12)
            color: Theme.darkText
            wrapMode: Text.Wrap
            lineHeight: 1.3
        }

        Row {
            anchors.right: parent.right
            spacing: 8
            visible: relink.stage !== PhotoRelinkDialogModel.Applying

            AppButton {
                objectName: "relinkCancel"
                visible: relink.stage === PhotoRelinkDialogModel.Scanning
                         || relink.stage === PhotoRelinkDialogModel.Preview
                variant: "text"
                text: SettingsTexts.cancel
                onClicked: relink.close()
            }
            AppButton {
                objectName: "relinkApply"
                visible: relink.canApply
                text: SettingsTexts.relinkApply
                onClicked: relink.apply()
            }
            AppButton {
                objectName: "relinkClose"
                visible: relink.stage === PhotoRelinkDialogModel.Done
                         || relink.stage === PhotoRelinkDialogModel.Failed
                text: CommonTexts.close
                onClicked: relink.close()
            }
        }
    }
}
