import QtQuick
import Velmora

// What the modal loads: builds the editor with the properties of the opening
// call (AddMeaningSheets.showAddMeaningEditorSheet).
Item {
    id: root

    property var modal: null
    property var editorProperties: ({})
    readonly property alias editor: loader.item

    implicitWidth: 100000
    implicitHeight: 100000

    // The panel in the page colour; a click beside it closes it. (Set here:
    // the opening singleton does not import the module the texts are in.)
    onModalChanged: {
        if (root.modal) {
            root.modal.backgroundColor = Theme.pageBackground
            root.modal.barrierLabel = AddMeaningTexts.close
        }
    }

    Loader {
        id: loader
        anchors.fill: parent
        focus: true
    }
    Binding {
        target: loader.item
        property: "modal"
        value: root.modal
        when: loader.item !== null
    }
    Component.onCompleted: loader.setSource(Qt.resolvedUrl("AddMeaningEditor.qml"), root.editorProperties)
}
