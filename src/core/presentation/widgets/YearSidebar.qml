pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The list of years beside the month shelf; the current one is marked.
Rectangle {
    id: root
    objectName: "yearSidebar"

    property var years: []
    property int currentYear: 0
    property real fontSize: 22
    signal selected(int year)

    width: 180
    color: "transparent"

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Theme.cardBorder
    }

    Flickable {
        anchors.fill: parent
        contentHeight: list.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: list
            y: 16
            width: parent.width - 1
            Repeater {
                model: root.years
                Rectangle {
                    id: item
                    required property int modelData
                    readonly property bool current: modelData === root.currentYear
                    objectName: "yearItem" + modelData
                    width: list.width
                    height: label.implicitHeight + 36
                    color: current ? Theme.goldLight : (mouse.containsMouse ? Theme.wash(0.35) : "transparent")
                    Accessible.role: Accessible.Button
                    Accessible.name: CommonTexts.yearLabel(modelData)
                    Accessible.checkable: true
                    Accessible.checked: current
                    Accessible.onPressAction: root.selected(modelData)

                    Rectangle {
                        visible: item.current
                        width: 4
                        height: parent.height
                        color: Theme.gold
                    }
                    Text {
                        id: label
                        x: 24
                        anchors.verticalCenter: parent.verticalCenter
                        text: CommonTexts.yearLabel(item.modelData)
                        font: AppFonts.title(root.fontSize, item.current ? 700 : 400)
                        color: item.current ? Theme.brownText : Theme.mutedText
                    }
                    MouseArea {
                        id: mouse
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.selected(item.modelData)
                    }
                }
            }
        }
    }
}
