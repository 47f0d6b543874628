import QtQuick
import Velmora

// A selectable mood: a round stamp with its label below.
Item {
    id: root

    property string moodKey: ""
    property string label: MoodStamps.moodLabelFromKey(moodKey)
    property bool selected: false
    property color ink: MoodStamps.inkFor(moodKey)
    signal tapped()

    implicitWidth: Math.max(44, caption.implicitWidth) + 8
    implicitHeight: 44 + 2 + caption.implicitHeight + 8
    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Accessible.checkable: true
    Accessible.checked: root.selected
    Accessible.onPressAction: root.tapped()

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: mouse.pressed ? Qt.rgba(root.ink.r, root.ink.g, root.ink.b, 0.12) : "transparent"
    }

    Column {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 2

        Item {
            width: 44
            height: 44
            anchors.horizontalCenter: parent.horizontalCenter

            SoftShadow {
                anchors.fill: parent
                radius: 22
                visible: opacity > 0
                opacity: root.selected ? 1 : 0
                color: Qt.rgba(root.ink.r, root.ink.g, root.ink.b, 0.22)
                offsetY: 0
                blur: 6
                spread: 2
                Behavior on opacity { NumberAnimation { duration: Theme.chipMs; easing.type: Theme.easeOutCubic } }
            }
            Rectangle {
                anchors.fill: parent
                radius: 22
                color: root.selected ? Qt.rgba(root.ink.r, root.ink.g, root.ink.b, 0.18) : Theme.chipBackground
                border.width: root.selected ? 2 : 1.5
                border.color: root.selected ? root.ink : Theme.taupe
                Behavior on color { ColorAnimation { duration: Theme.chipMs; easing.type: Theme.easeOutCubic } }
                Behavior on border.color { ColorAnimation { duration: Theme.chipMs; easing.type: Theme.easeOutCubic } }
            }
            MoodStampMark {
                anchors.centerIn: parent
                moodKey: root.moodKey
                size: 24
                color: root.ink
            }
            Rectangle {
                objectName: "mood-selected-indicator-" + root.label
                visible: root.selected
                width: 17
                height: 17
                radius: 8.5
                color: root.ink
                x: parent.width - 17 + 4
                y: -4
                Image {
                    anchors.centerIn: parent
                    width: 11
                    height: 11
                    sourceSize: Theme.pixelSize(22, 22)
                    source: Theme.icon("check", Theme.paperWhite)
                }
            }
        }
        Text {
            id: caption
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.label
            font: AppFonts.body(10, 600)
            color: root.selected ? Theme.brownText : Theme.mutedText
        }
    }
    // Every tap counts, also the second of a quick double tap (that is how a
    // stamp is taken off again right after it was put on).
    TapHandler {
        id: mouse
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: root.tapped()
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
