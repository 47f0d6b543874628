pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// Seven sticky colours to choose from; tapping one closes the modal with its
// ARGB number.
Item {
    id: root
    objectName: "stickyColorSheet"
    property color currentColor: "transparent"
    // Set by the modal panel that shows this.
    property var modal: null

    implicitWidth: 7 * 48 + 6 * 8 + 32
    implicitHeight: swatches.implicitHeight + 32

    Binding {
        target: root.modal
        when: root.modal !== null
        property: "backgroundColor"
        value: Theme.pageBackground
    }

    function argbOf(c) {
        // Alpha first, as the store keeps it; >>> 0 keeps it unsigned.
        return ((Math.round(c.a * 255) << 24) | (Math.round(c.r * 255) << 16)
                | (Math.round(c.g * 255) << 8) | Math.round(c.b * 255)) >>> 0
    }

    function choose(c) {
        if (root.modal)
            root.modal.closeWith(root.argbOf(c))
    }

    Flow {
        id: swatches
        x: 16
        y: 16
        width: root.width - 32
        spacing: 8
        Repeater {
            model: DetailLayoutRules.stickyPalette
            Rectangle {
                id: swatch
                required property color modelData
                required property int index
                readonly property bool selected: Qt.colorEqual(swatch.modelData, root.currentColor)
                objectName: "stickySwatch_" + index
                width: 48
                height: 48
                radius: 24
                color: modelData
                border.width: selected ? 2 : 1
                border.color: selected ? Theme.gold : Theme.cardBorder
                Accessible.role: Accessible.RadioButton
                Accessible.name: DetailTexts.stickyColorName(index)
                Accessible.checkable: true
                Accessible.checked: selected
                Accessible.onPressAction: root.choose(swatch.modelData)
                Image {
                    anchors.centerIn: parent
                    visible: swatch.selected
                    width: 24
                    height: 24
                    sourceSize.width: 48
                    sourceSize.height: 48
                    source: Theme.icon("check", Theme.darkText)
                }
                TapHandler { onTapped: root.choose(swatch.modelData) }
            }
        }
    }
}
