import QtQuick
import Velmora

// Nothing written yet: an invitation to the first memory.
Item {
    id: root
    objectName: "memoryListEmptyView"
    signal writeRequested()

    Column {
        anchors.centerIn: parent
        spacing: 18
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: MemoryListTexts.emptyMessage
            color: Theme.brownText
            font: AppFonts.body(16)
            lineHeight: 1.5
        }
        AppButton {
            objectName: "memoryListWriteButton"
            anchors.horizontalCenter: parent.horizontalCenter
            variant: "filled"
            iconName: "edit"
            text: MemoryListTexts.write
            onClicked: root.writeRequested()
        }
    }
}
