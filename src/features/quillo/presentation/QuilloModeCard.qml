import QtQuick
import Velmora

// One choice of the mode selection: picture, title, subtitle and chevron.
// It fades in and rises from 4 % of its height, `order` × 80 ms after start().
Item {
    id: root

    required property string picture
    required property string title
    property string subtitle: ""
    property int order: 0
    signal activated()

    implicitHeight: 92
    Accessible.role: Accessible.Button
    Accessible.name: root.title
    Accessible.onPressAction: if (root.enabled) root.activated()
    activeFocusOnTab: true
    opacity: 0

    transform: Translate { id: lift; y: root.height * 0.04 }

    function start() {
        if (Theme.reducedMotion) {
            root.opacity = 1
            lift.y = 0
            return
        }
        appear.restart()
    }

    SequentialAnimation {
        id: appear
        PauseAnimation { duration: root.order * 80 }
        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; to: 1; duration: Theme.modeCardRevealMs; easing.type: Theme.easeOutCubic }
            NumberAnimation { target: lift; property: "y"; to: 0; duration: Theme.modeCardRevealMs; easing.type: Theme.easeOutCubic }
        }
    }

    // The shared card look; its content is laid out here, not sized by it.
    Rectangle {
        anchors.fill: parent
        radius: Theme.helpCardRadius
        color: Theme.wash(!root.enabled ? 0.5 : (mouse.containsMouse ? 0.95 : 0.78))
        border.width: 1
        border.color: Theme.cardBorder
    }

    Item {
        anchors.fill: parent
        anchors.margins: 12

        Image {
            id: picture
            width: 68
            height: 68
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/Velmora/" + root.picture
            sourceSize.width: 136
            sourceSize.height: 136
            fillMode: Image.PreserveAspectFit
            opacity: root.enabled ? 1 : 0.5
        }
        Column {
            anchors.left: picture.right
            anchors.leftMargin: 16
            anchors.right: chevron.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text {
                width: parent.width
                text: root.title
                elide: Text.ElideRight
                font: AppFonts.title(AppDimensions.cardTitleSize, 600)
                color: root.enabled ? Theme.darkText : Theme.mutedText
            }
            Text {
                objectName: "modeCardSubtitle"
                width: parent.width
                visible: text !== ""
                text: root.subtitle
                elide: Text.ElideMiddle
                font: AppFonts.body(AppDimensions.cardCaptionSize)
                color: Theme.mutedText
            }
        }
        Image {
            id: chevron
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            sourceSize.width: 48
            sourceSize.height: 48
            source: Theme.icon("chevron_right", Theme.mutedText)
        }
    }

    FocusRing {
        controlRadius: Theme.helpCardRadius
        onActivated: root.activated()
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.activated()
    }
}
