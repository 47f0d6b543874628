import QtQuick
import Velmora

// Shown when nothing is left to write. The session controller gives the
// title and returns on its own a while later.
FocusScope {
    id: root
    objectName: "quilloAllDoneView"

    property string title: ""
    property string notice: ""
    signal back()
    // ← looks back at the session's last photo.
    signal stepBack()

    focus: true
    LaterCall {
        id: focusLater
        onTriggered: root.forceActiveFocus()
    }
    Component.onCompleted: focusLater.request()
    Keys.onLeftPressed: root.stepBack()
    Keys.onEscapePressed: root.back()

    Column {
        anchors.centerIn: parent
        width: Math.min(720, root.width - 48)
        spacing: 12

        Image {
            width: parent.width
            height: width * 420 / 720
            fillMode: Image.PreserveAspectFit
            source: "qrc:/Velmora/assets/UI/all_done.webp"
            sourceSize.width: 720 * Screen.devicePixelRatio
            asynchronous: true
        }
        Text {
            objectName: "allDoneTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.title
            Accessible.role: Accessible.Heading
            Accessible.name: text
            font: AppFonts.title(24, 600)
            color: Theme.inkText
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: QuilloTexts.nothingLeft
            font: AppFonts.body(15)
            color: Theme.brownText
        }
        Text {
            objectName: "allDoneNotice"
            width: parent.width
            visible: root.notice !== ""
            text: root.notice
            font: AppFonts.body(14)
            color: Theme.mutedText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        AppButton {
            objectName: "allDoneBack"
            anchors.horizontalCenter: parent.horizontalCenter
            text: QuilloTexts.back
            variant: "outlined"
            onClicked: root.back()
        }
    }
}
