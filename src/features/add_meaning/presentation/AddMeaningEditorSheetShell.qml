import QtQuick
import QtQuick.Controls
import Velmora

// The editor's panel: a top bar with a close button, then the content. Words
// not yet saved are never dropped without asking: with body text, Escape, a
// click beside the panel and the close button all open the question first.
Item {
    id: root
    objectName: "addMeaningEditorSheetShell"

    // The PlatformModal this shell was loaded into (set by the modal).
    property var modal: null
    property bool hasBody: false
    property bool saving: false
    // What the editor answers when closed without saving.
    property var closedValue: undefined
    default property alias content: body.data
    readonly property bool asking: confirm.opened || confirm.visible

    function finish(value) {
        if (root.modal)
            root.modal.closeWith(value)
    }

    // Closing without saving, as the user asked for it.
    function requestClose() {
        // A running save decides how the editor ends.
        if (root.saving || root.asking)
            return
        if (root.hasBody) {
            confirm.discarding = false
            confirm.open()
            return
        }
        root.finish(root.closedValue)
    }

    // The panel closes only through requestClose() or a save.
    onModalChanged: {
        if (root.modal)
            root.modal.closePolicy = Popup.NoAutoClose
    }
    // A click on the barrier around the panel.
    OutsidePressWatcher {
        item: root
        active: root.modal !== null && root.modal.opened && !root.asking
        onClickedOutside: root.requestClose()
    }
    Keys.onEscapePressed: root.requestClose()

    Item {
        id: topBar
        width: parent.width
        height: 48
        AppIconButton {
            objectName: "addMeaningCloseButton"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            iconName: "close"
            iconSize: 22
            accessibleName: AddMeaningTexts.close
            enabled: !root.saving
            onClicked: root.requestClose()
        }
    }

    Item {
        id: body
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    AddMeaningDiscardDialog {
        id: confirm
        onDiscard: root.finish(root.closedValue)
    }
}
