pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// One year of the passed shelf: its label, twelve spines standing on a board,
// scrolled sideways when they do not fit.
Column {
    id: root
    objectName: "passedYearShelf" + year

    property int year: 0
    property var spines: []
    property passedShelfMetrics metrics
    property bool compact: false
    signal opened(string location)

    readonly property real boardHeight: 10

    spacing: 0
    bottomPadding: compact ? 16 : 28

    ShelfYearLabel {
        year: root.year
        fontSize: root.metrics.yearLabelSize
    }

    Flickable {
        id: scroller
        width: root.width
        height: row.height + root.boardHeight + 6
        contentWidth: Math.max(width, row.width)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: row
            spacing: 6
            Repeater {
                model: root.spines
                PassedMonthSpine {
                    required property passedSpine modelData
                    anchors.bottom: parent.bottom
                    spine: modelData
                    metrics: root.metrics
                    compact: root.compact
                    onOpened: location => root.opened(location)
                }
            }
        }

        Item {
            y: row.height
            width: scroller.contentWidth
            height: root.boardHeight

            SoftShadow {
                anchors.fill: parent
                blur: 6
                offsetY: 3
                color: Qt.rgba(0, 0, 0, 0.22)
            }
            BookSkinSurface {
                anchors.fill: parent
                kind: "shelf"
                colorTop: Theme.passedBoardLight
                colorBottom: Theme.passedBoardDark
                // The grey runs light to dark from left to right over the wood.
                Rectangle {
                    anchors.fill: parent
                    opacity: 0.6
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Theme.passedBoardLight }
                        GradientStop { position: 0.5; color: Theme.passedBoardMid }
                        GradientStop { position: 1; color: Theme.passedBoardDark }
                    }
                }
            }
        }
    }
}
