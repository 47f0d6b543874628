import QtQuick
import Velmora

// One month on the passed shelf. A filled month is a button that opens a
// writing session over its passed photos; an empty one is only a faint slot.
Item {
    id: root
    objectName: "passedSpine" + spine.month

    required property passedSpine spine
    required property passedShelfMetrics metrics
    property bool compact: false
    signal opened(string location)

    readonly property bool filled: spine.filled

    width: compact ? spine.compactWidth : spine.desktopWidth
    height: compact ? spine.compactHeight : spine.desktopHeight

    activeFocusOnTab: filled
    Accessible.role: filled ? Accessible.Button : Accessible.NoRole
    Accessible.name: filled ? PassedShelfTexts.openMonth(spine.month) : ""
    Accessible.ignored: !filled
    Accessible.onPressAction: root.activate()
    Keys.onReturnPressed: root.activate()
    Keys.onEnterPressed: root.activate()
    Keys.onSpacePressed: root.activate()

    function activate() {
        if (root.filled)
            root.opened(root.spine.location)
    }

    SoftShadow {
        anchors.fill: parent
        visible: root.filled
        radius: 10
        blur: 8
        offsetY: 3
        color: Qt.rgba(0, 0, 0, 0.18)
    }

    BookSkinSurface {
        anchors.fill: parent
        visible: root.filled
        kind: "spine"
        radius: 10
        colorTop: root.spine.topColor
        colorBottom: root.spine.bottomColor

        // Month and count at the top, the pending mark at the bottom.
        Column {
            anchors.top: parent.top
            anchors.topMargin: root.compact ? 8 : 14
            width: parent.width
            spacing: root.compact ? 2 : 4

            Text {
                objectName: "passedSpineMonth"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width - 4)
                clip: true
                text: PassedShelfTexts.monthLabel(root.spine.month)
                font: AppFonts.body(root.metrics.monthLabelSize, Font.Bold)
                color: Theme.paperWhite
                maximumLineCount: 1
            }
            Text {
                objectName: "passedSpineCount"
                anchors.horizontalCenter: parent.horizontalCenter
                text: PassedShelfTexts.photoCount(root.spine.count)
                font: AppFonts.body(root.metrics.countLabelSize)
                color: Theme.wash(0.8)
            }
        }
        Column {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: root.compact ? 8 : 14
            width: parent.width
            spacing: root.compact ? 4 : 8

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(0, root.width - 14)
                height: 1
                color: Theme.wash(0.22)
            }
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 28
                height: 28
                sourceSize.width: 56
                sourceSize.height: 56
                source: Theme.icon("schedule", Theme.wash(0.88))
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(1, root.width - 10)
                horizontalAlignment: Text.AlignHCenter
                text: PassedShelfTexts.pending
                font: AppFonts.body(root.metrics.pendingLabelSize, Font.Bold, 0.8)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 4
                color: Theme.wash(0.74)
            }
        }
    }

    TapRipple {
        anchors.fill: parent
        visible: root.filled
        borderRadius: 10
        splashColor: Theme.wash(0.24)
        onTapped: root.activate()
    }

    BookSkinSurface {
        anchors.fill: parent
        visible: !root.filled
        kind: "emptySpine"
        radius: 8
        colorTop: root.spine.emptyTopColor
        colorBottom: root.spine.emptyBottomColor

        Rectangle {
            anchors.fill: parent
            radius: 8
            color: "transparent"
            border.width: 1
            border.color: Theme.wash(0.36)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: root.compact ? 8 : 14
            width: Math.min(implicitWidth, parent.width - 2)
            clip: true
            text: PassedShelfTexts.monthLabel(root.spine.month)
            font: AppFonts.body(root.metrics.monthLabelSize, Font.Bold)
            color: Theme.mutedText
            maximumLineCount: 1
        }
    }
}
