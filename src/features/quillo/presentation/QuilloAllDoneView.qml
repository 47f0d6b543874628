import QtQuick
import Velmora

// Shown when nothing is left to write; returns on its own after 5 seconds,
// but not while the saved-memory card is still showing (hold).
Item {
    id: root
    objectName: "quilloAllDoneView"

    property string mode: "auto"
    property bool hold: false
    property string notice: ""
    signal back()

    readonly property string title: mode === "period" ? "この期間は綴り終えました"
                                  : mode === "passed" ? "この月は綴り終えました" : "全部綴りました！"

    function arm() {
        if (!autoReturn.running && !root.hold)
            autoReturn.start()
    }
    onHoldChanged: arm()
    onNoticeChanged: arm()
    Component.onCompleted: arm()

    Timer {
        id: autoReturn
        objectName: "allDoneAutoReturn"
        interval: 5000
        onTriggered: if (root.visible) root.back()
    }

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
            font: AppFonts.title(24, 600)
            color: Theme.inkText
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "いま綴れる記憶はありません。"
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
            text: "戻る"
            variant: "outlined"
            onClicked: {
                autoReturn.stop()
                root.back()
            }
        }
    }
}
