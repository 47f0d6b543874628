pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// Picks the look a book's page opens in when it has none of its own. Closes
// with "letter" or "album"; dismissing it gives nothing.
Item {
    id: root
    objectName: "detailLayoutChooser"

    property var modal: null
    property string current: "letter"

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 36

    Column {
        id: column
        x: 24
        width: root.width - 48
        spacing: 4

        Text {
            width: parent.width
            bottomPadding: 8
            text: SettingsTexts.detailLayout
            font: AppFonts.title(17, 600)
            color: Theme.darkText
        }

        Repeater {
            model: SettingsTexts.detailLayoutOptions
            delegate: Rectangle {
                id: choice
                required property detailLayoutOption modelData
                readonly property bool selected: root.current === modelData.key
                objectName: "layoutChoice_" + modelData.key
                width: column.width
                height: 48
                radius: 10
                color: hover.hovered ? Theme.detailMenuHover : "transparent"
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.label
                Accessible.checked: selected
                activeFocusOnTab: true
                Keys.onReturnPressed: root.modal.closeWith(modelData.key)
                Keys.onSpacePressed: root.modal.closeWith(modelData.key)

                Rectangle {
                    id: ring
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    radius: 10
                    color: "transparent"
                    border.width: 2
                    border.color: choice.selected ? Theme.gold : Theme.outline
                    Rectangle {
                        anchors.centerIn: parent
                        width: 10
                        height: 10
                        radius: 5
                        color: Theme.gold
                        visible: choice.selected
                    }
                }
                Text {
                    anchors.left: ring.right
                    anchors.leftMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    text: choice.modelData.label
                    font: AppFonts.body(15)
                    color: Theme.darkText
                }
                HoverHandler {
                    id: hover
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler { onTapped: root.modal.closeWith(choice.modelData.key) }
            }
        }
    }
}
