import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The introduction's page buttons: outlined ("もどる", "つぎへ") or filled ("はじめる").
Button {
    id: root

    property bool filled: false
    property color textColor: Theme.mutedText
    property real textSize: 17
    property real cornerRadius: 12
    property real minHeight: 0

    Accessible.name: root.text
    hoverEnabled: true
    implicitHeight: Math.max(minHeight, contentItem.implicitHeight + topPadding + bottomPadding)

    FocusRing {
        controlRadius: root.cornerRadius
        onActivated: root.clicked()
    }

    contentItem: Text {
        text: root.text
        font: AppFonts.title(root.textSize, 600)
        color: root.filled ? Theme.onPrimary : root.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: root.cornerRadius
        color: {
            if (root.filled)
                return root.down ? Qt.darker(Theme.brownText, 1.15) : (root.hovered ? Qt.lighter(Theme.brownText, 1.1) : Theme.brownText)
            return root.down ? Theme.wash(0.6) : (root.hovered ? Theme.wash(0.4) : "transparent")
        }
        border.width: root.filled ? 0 : 1
        border.color: Theme.cardBorder
    }
}
