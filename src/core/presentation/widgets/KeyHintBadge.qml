import QtQuick
import Velmora

// A small key-cap label next to a button ("Enter", "Space", "←").
Rectangle {
    id: root

    property string label: ""
    // Drawn on a dark surface.
    property bool darkSurface: false

    implicitWidth: text.implicitWidth + 12
    implicitHeight: text.implicitHeight + 4
    radius: 4
    color: root.darkSurface ? Theme.wash(0.2) : Qt.rgba(Theme.taupe.r, Theme.taupe.g, Theme.taupe.b, 0.5)
    Accessible.ignored: true

    Text {
        id: text
        anchors.centerIn: parent
        text: root.label
        font.family: "monospace"
        font.pixelSize: AppDimensions.keyHintTextSize
        color: root.darkSurface ? Theme.wash(0.8) : Theme.mutedText
    }
}
