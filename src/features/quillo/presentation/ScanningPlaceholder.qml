import QtQuick
import QtQuick.Controls.Basic
import Velmora

// While a folder is read: a picture, a calm title, progress in a chip, and a
// way out ("やめる" or Escape).
FocusScope {
    id: root
    objectName: "scanningPlaceholder"

    property string message: ""
    property bool spinner: false
    property bool cancellable: false
    signal cancel()

    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: if (root.cancellable) root.cancel()

    readonly property bool wide: Breakpoints.isDesktopScreen(width)
    property real reveal
    NumberAnimation on reveal { from: 0; to: 1; duration: Theme.scanRevealMs }
    // The picture and texts over the first 70 %, the chip and button over the last 70 %.
    readonly property real firstPart: Math.min(1, reveal / 0.7)
    readonly property real lastPart: Math.max(0, (reveal - 0.3) / 0.7)

    Image {
        anchors.centerIn: parent
        width: root.wide ? Math.min(1400, parent.width) : parent.width
        height: parent.height
        fillMode: root.wide ? Image.PreserveAspectFit : Image.PreserveAspectCrop
        source: root.wide ? "qrc:/Velmora/assets/UI/scan_desktop.webp" : "qrc:/Velmora/assets/UI/scan.webp"
        asynchronous: true
        opacity: root.firstPart
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: chip.visible ? chip.top : parent.bottom
        anchors.bottomMargin: chip.visible ? 20 : 56
        spacing: 8
        opacity: root.firstPart
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: QuilloTexts.thinking
            font: AppFonts.title(24, 600)
            color: Theme.inkText
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: QuilloTexts.findingMemories
            font: AppFonts.body(15)
            color: Theme.brownText
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.3
        }
    }

    Rectangle {
        id: chip
        objectName: "scanningChip"
        visible: root.message !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        width: chipRow.implicitWidth + 28
        height: chipRow.implicitHeight + 14
        radius: height / 2
        color: Theme.wash(0.85)
        border.color: Theme.outlineVariant
        opacity: root.lastPart
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 8
            ProgressRing {
                objectName: "scanningSpinner"
                anchors.verticalCenter: parent.verticalCenter
                size: 16
                color: Theme.brownText
                running: root.spinner
            }
            Text {
                objectName: "scanningMessage"
                anchors.verticalCenter: parent.verticalCenter
                text: root.message
                font: AppFonts.body(14)
                color: Theme.brownText
            }
        }
    }

    AppButton {
        objectName: "scanningCancel"
        visible: root.cancellable
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 12
        variant: "text"
        iconName: "close"
        text: QuilloTexts.stop
        opacity: root.lastPart
        onClicked: root.cancel()
    }
}
