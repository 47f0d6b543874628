import QtQuick
import Velmora

// A card of the home menu: picture, label and an optional subtitle. The whole
// card is the button. It fades in after its own delay.
Item {
    id: root

    property string imageSource: ""
    property string label: ""
    property string subtitle: ""
    property int appearanceDelay: 0
    signal activated()

    readonly property real sidePadding: 10
    readonly property real verticalPadding: AppDimensions.menuButtonTopPadding

    implicitHeight: Math.max(AppDimensions.menuButtonMinHeight, column.implicitHeight + 2 * verticalPadding)
    opacity: 0
    Accessible.role: Accessible.Button
    Accessible.name: root.subtitle !== "" ? root.label + "、" + root.subtitle : root.label
    Accessible.onPressAction: root.activated()
    activeFocusOnTab: true

    // The fade starts after the delay only while the card is still there.
    Timer {
        interval: root.appearanceDelay
        running: true
        onTriggered: fade.start()
    }
    NumberAnimation {
        id: fade
        target: root
        property: "opacity"
        to: 1
        duration: Theme.menuRevealMs
        easing.type: Theme.easeOutCubic
    }

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Theme.wash(mouse.containsMouse ? 0.5 : 0.35)
        border.width: 1
        border.color: Qt.rgba(Theme.cardBorder.r, Theme.cardBorder.g, Theme.cardBorder.b, 0.75)
    }

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 2 * root.sidePadding

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: AppDimensions.menuButtonImageSize
            height: width
            source: root.imageSource
            sourceSize: Theme.pixelSize(width * 2, height * 2)
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        Item { width: 1; height: 8 }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.label
            font: AppFonts.title(AppDimensions.cardTitleSize, 600)
            color: Theme.darkText
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 4; visible: root.subtitle !== "" }
        Text {
            width: parent.width
            visible: root.subtitle !== ""
            horizontalAlignment: Text.AlignHCenter
            text: LineTails.keep(root.subtitle)
            font: AppFonts.body(AppDimensions.cardCaptionSize)
            color: Theme.mutedText
            wrapMode: Text.Wrap
        }
    }

    FocusRing {
        controlRadius: 14
        onActivated: root.activated()
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.activated()
    }
}
