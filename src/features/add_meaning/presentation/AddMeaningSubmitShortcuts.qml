import QtQuick
import Velmora

// Ctrl+Enter (⌘+Enter) saves; every other key goes on as usual, so a plain
// Enter still makes a line break. Key-downs that arrive while a save runs are
// swallowed without saving again.
Item {
    id: root
    objectName: "addMeaningSubmitShortcuts"

    property bool saving: false
    signal save()
    default property alias content: holder.data

    // Answers true when the event was the save chord (and consumes it).
    function handleKey(event) {
        const enter = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
        if (!enter || !(event.modifiers & (Qt.ControlModifier | Qt.MetaModifier)))
            return false
        event.accepted = true
        if (!root.saving)
            root.save()
        return true
    }

    Keys.onPressed: event => root.handleKey(event)

    Item {
        id: holder
        anchors.fill: parent
    }
}
