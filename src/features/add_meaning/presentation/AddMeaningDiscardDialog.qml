import QtQuick
import QtQuick.Controls
import Velmora

// Asked before words that were not saved are thrown away.
Popup {
    id: root
    objectName: "addMeaningDiscardDialog"

    signal keepWriting()
    signal discard()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(360, parent ? parent.width - 48 : 360)
    modal: true
    dim: true
    focus: true
    padding: 24
    // Escape: back to the words. A click beside it does nothing, so it is
    // never taken for a second close request of the editor behind.
    closePolicy: Popup.CloseOnEscape
    onClosed: if (!root.discarding) root.keepWriting()
    property bool discarding: false
    readonly property PopupFocusReturn focusReturn: PopupFocusReturn { popup: root }

    Overlay.modal: Rectangle { color: Theme.dialogScrim }

    background: Rectangle {
        radius: 16
        color: Theme.sheetBackground
    }

    contentItem: Column {
        spacing: 12
        Text {
            width: root.availableWidth
            text: AddMeaningTexts.discardTitle
            font: AppFonts.title(18, 700)
            color: Theme.darkText
            wrapMode: Text.Wrap
        }
        Text {
            width: root.availableWidth
            text: AddMeaningTexts.discardBody
            font: AppFonts.body(14)
            color: Theme.brownText
            wrapMode: Text.Wrap
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            topPadding: 8
            AppButton {
                objectName: "addMeaningKeepWriting"
                variant: "text"
                text: AddMeaningTexts.keepWriting
                onClicked: root.close()
            }
            AppButton {
                objectName: "addMeaningDiscard"
                variant: "filled"
                text: AddMeaningTexts.close
                onClicked: {
                    root.discarding = true
                    root.close()
                    root.discard()
                }
            }
        }
    }
}
