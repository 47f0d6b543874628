import QtQuick
import Velmora

// Shown in place of every screen when the diary's file cannot be used: what
// happened and what to do, with nothing that could write.
Item {
    id: root
    objectName: "storeProblemView"

    property string title: ""
    property string text: ""

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 560)
        spacing: 20

        Text {
            objectName: "storeProblemTitle"
            width: parent.width
            text: root.title
            font: AppFonts.title(22, 700)
            color: Theme.darkText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        // Selectable, so the file's place can be copied.
        TextEdit {
            objectName: "storeProblemText"
            width: parent.width
            text: root.text
            font: AppFonts.body(15)
            color: Theme.brownText
            wrapMode: TextEdit.Wrap
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
