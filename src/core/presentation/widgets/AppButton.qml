import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The shared button: "filled" (gold), "outlined" (stadium, brown outline) or
// "text". Hover, pressed and disabled states come from here only.
Button {
    id: root

    property string variant: "filled"
    property string iconName: ""
    property real textSize: 14
    property color accent: variant === "filled" ? Theme.primary : Theme.brownText
    property real minHeight: 36

    Accessible.name: root.text
    // Qt 6.4 gives a Button's press action to a screen reader only through this.
    Accessible.onPressAction: if (root.enabled) root.clicked()
    hoverEnabled: true
    // A click leaves the keyboard with the screen: Space and Enter keep meaning
    // what the screen says, not "press the button clicked last".
    focusPolicy: Qt.TabFocus
    leftPadding: variant === "outlined" ? 14 : 20
    rightPadding: leftPadding
    topPadding: 8
    bottomPadding: 8
    implicitHeight: Math.max(minHeight, contentItem.implicitHeight + topPadding + bottomPadding)
    opacity: enabled ? 1 : 0.45

    readonly property color foreground: variant === "filled" ? Theme.onPrimary : root.accent

    FocusRing {
        controlRadius: height / 2
        onActivated: root.clicked()
    }

    contentItem: Row {
        spacing: 6
        Image {
            visible: root.iconName !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: root.textSize + 4
            height: width
            sourceSize: Theme.pixelSize(width, height)
            source: root.iconName !== "" ? Theme.icon(root.iconName, root.foreground) : ""
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: AppFonts.body(root.textSize, 600)
            color: root.foreground
        }
    }

    background: Rectangle {
        implicitHeight: root.minHeight
        radius: height / 2
        color: {
            if (root.variant === "filled")
                return root.down ? Qt.darker(root.accent, 1.15) : (root.hovered ? Qt.lighter(root.accent, 1.1) : root.accent)
            if (root.down)
                return Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.16)
            return root.hovered ? Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.08) : "transparent"
        }
        border.width: root.variant === "outlined" ? 0.8 : 0
        border.color: root.accent
    }
}
