import QtQuick
import Velmora

// Asks whether a folder's subfolders are read too. Closes with a
// QuilloSubfolderQuestion.Scope; dismissing it gives nothing.
Item {
    id: root
    objectName: "subfolderScopeDialog"

    property var modal: null

    implicitWidth: 420
    implicitHeight: column.implicitHeight + 48

    // Enter gives the emphasised answer; a button reached by Tab answers for itself.
    focus: true
    onModalChanged: if (root.modal) root.forceActiveFocus()
    Keys.onReturnPressed: root.modal.closeWith(QuilloSubfolderQuestion.ThisFolderOnly)
    Keys.onEnterPressed: root.modal.closeWith(QuilloSubfolderQuestion.ThisFolderOnly)

    Column {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: 14

        Text {
            width: parent.width
            text: QuilloTexts.subfolderTitle
            font: AppFonts.title(18, 600)
            color: Theme.inkText
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            text: QuilloTexts.subfolderBody
            font: AppFonts.body(14)
            color: Theme.brownText
            wrapMode: Text.Wrap
            lineHeight: 1.3
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            AppButton {
                objectName: "includeSubfolders"
                variant: "text"
                text: QuilloTexts.includeSubfolders
                onClicked: root.modal.closeWith(QuilloSubfolderQuestion.IncludeSubfolders)
            }
            AppButton {
                objectName: "thisFolderOnly"
                text: QuilloTexts.thisFolderOnly
                onClicked: root.modal.closeWith(QuilloSubfolderQuestion.ThisFolderOnly)
            }
        }
    }
}
