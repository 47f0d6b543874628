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
            text: "写真を選んで、\n最初の記憶を綴りましょう。"
            color: Theme.brownText
            font: AppFonts.body(16)
            lineHeight: 1.5
        }
        AppButton {
            objectName: "memoryListWriteButton"
            anchors.horizontalCenter: parent.horizontalCenter
            variant: "filled"
            iconName: "edit"
            text: "綴る"
            onClicked: root.writeRequested()
        }
    }
}
