pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The three ways of reading as tabs: framed in one box on the desktop,
// underlined on a rail in the narrow layout. Shrinks to fit its room.
Item {
    id: root
    objectName: "memoryViewSelector"

    property int currentView: 0
    property real fontSize: 29
    property bool framed: true
    signal viewChosen(int view)

    readonly property var labels: MemoryListTexts.viewLabels
    readonly property var helpTargets: ["memoryListMonthlyTab", "memoryListMoodTab", "memoryListCustomTab"]
    readonly property real fit: BookshelfStyle.selectorFit(root.width, root.height, tabs.implicitWidth, tabs.implicitHeight)

    implicitWidth: tabs.implicitWidth
    implicitHeight: tabs.implicitHeight

    Rectangle {
        id: tabs
        anchors.centerIn: parent
        scale: root.fit
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        width: implicitWidth
        height: implicitHeight
        radius: root.framed ? 8 : 0
        color: "transparent"
        border.width: root.framed ? 1 : 0
        border.color: Theme.taupe

        Rectangle {
            visible: !root.framed
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.taupe
        }

        Row {
            id: row
            Repeater {
                model: 3
                Row {
                    id: cell
                    required property int index
                    readonly property bool selected: root.currentView === index

                    Rectangle {
                        visible: root.framed && cell.index > 0
                        anchors.verticalCenter: parent.verticalCenter
                        width: 1
                        height: 32
                        color: Theme.taupe
                    }
                    HelpHighlightable {
                        target: root.helpTargets[cell.index]
                        width: tab.width
                        height: tab.height

                        Rectangle {
                            id: tab
                            objectName: "memoryViewTab" + cell.index
                            width: label.implicitWidth + (root.framed ? 48 : 28)
                            height: label.implicitHeight + 24
                            radius: root.framed ? 8 : 0
                            color: root.framed && cell.selected ? Theme.chipBackground : "transparent"

                            Accessible.role: Accessible.Button
                            Accessible.name: root.labels[cell.index]
                            Accessible.checkable: true
                            Accessible.checked: cell.selected
                            Accessible.onPressAction: root.viewChosen(cell.index)

                            Text {
                                id: label
                                anchors.centerIn: parent
                                anchors.verticalCenterOffset: -2
                                text: root.labels[cell.index]
                                font: AppFonts.title(root.fontSize, cell.selected && root.framed ? 600 : 400)
                                color: root.framed || cell.selected ? Theme.brownText : Theme.mutedText
                                opacity: root.framed && !cell.selected ? 0.72 : 1
                            }
                            Rectangle {
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: 4
                                visible: cell.selected
                                width: label.implicitWidth
                                height: 3
                                radius: 2
                                color: Theme.brownText
                            }
                            TapHandler {
                                onTapped: root.viewChosen(cell.index)
                            }
                            HoverHandler { cursorShape: Qt.PointingHandCursor }
                        }
                    }
                }
            }
        }
    }
}
