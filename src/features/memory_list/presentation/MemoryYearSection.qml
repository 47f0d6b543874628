pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// One year of the month shelf: its label over twelve spines on a board.
Item {
    id: root

    property int year: 0
    property MonthBookListProvider provider
    property shelfMetrics metrics: BookshelfStyle.desktopMetrics
    signal open(string location)

    objectName: "memoryYearSection" + year
    implicitHeight: column.height + 20

    Column {
        id: column
        x: 16
        y: 10
        width: root.width - 32
        spacing: 4

        ShelfYearLabel {
            year: root.year
            fontSize: root.metrics.yearLabelSize
        }

        Flickable {
            id: row
            width: parent.width
            height: spines.height + 18 + board.height
            contentWidth: Math.max(width, spines.width + 12)
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentWidth > width
            clip: true

            Row {
                id: spines
                x: 6
                y: 18
                spacing: 6
                Repeater {
                    model: 12
                    MonthSpineBook {
                        required property int index
                        anchors.bottom: parent.bottom
                        metrics: root.metrics
                        // Read again whenever the books are rebuilt.
                        slot: {
                            root.provider.revision
                            return root.provider.slotAt(root.year, index + 1)
                        }
                        onOpen: location => root.open(location)
                    }
                }
            }
            BookSkinSurface {
                id: board
                y: spines.y + spines.height
                width: row.contentWidth
                height: 10
                kind: "shelf"
                radius: 2
            }
        }
    }
}
