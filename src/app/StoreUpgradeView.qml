import QtQuick
import Velmora

// Covers the screens while the diary's file is brought up to this version of
// the app, so nobody wonders why nothing answers (or why closing waits).
Rectangle {
    id: root
    objectName: "storeUpgradeView"
    color: Theme.pageBackground

    // Takes every press and wheel while shown.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 480)
        spacing: 18

        ProgressRing {
            anchors.horizontalCenter: parent.horizontalCenter
            running: root.visible
        }
        Text {
            objectName: "storeUpgradeTitle"
            width: parent.width
            text: AppTexts.upgradingTitle
            font: AppFonts.title(20, 700)
            color: Theme.darkText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        Text {
            width: parent.width
            text: AppTexts.upgradingBody
            font: AppFonts.body(15)
            color: Theme.brownText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
