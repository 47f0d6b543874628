pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// One shelf of hand-made books, most recently changed first: each spine
// stands on the board with its title tag below.
Item {
    id: root

    required property CustomBookListProvider provider
    // Give the provider the same metrics: its shelfHeight is in that layout.
    property shelfMetrics metrics: BookshelfStyle.desktopMetrics
    property real hoveredBook: -1
    readonly property real contentX: row.contentX
    signal open(string location)
    signal renameRequested(real bookId, string title)

    readonly property real shelfHeight: root.provider.shelfHeight

    function scrollTo(x) {
        row.contentX = Math.max(0, Math.min(x, row.contentWidth - row.width))
    }

    implicitHeight: row.height + 20

    Flickable {
        id: row
        objectName: "customBooksHorizontal"
        x: root.metrics.shelfPadding
        y: 10
        width: root.width - 2 * root.metrics.shelfPadding
        height: books.height + 18 + 14
        contentWidth: Math.max(width, books.width)
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        BookSkinSurface {
            y: 18 + root.shelfHeight
            width: row.contentWidth
            height: 10
            kind: "shelf"
            radius: 2
        }
        Row {
            id: books
            x: Math.max(0, (row.width - width) / 2)
            y: 18
            Repeater {
                model: root.provider
                Item {
                    id: column
                    required property real bookId
                    required property string title
                    required property int memoryCount
                    required property int averageLength
                    required property int moodCount
                    required property appPhotoSource coverSource
                    required property string location
                    width: Math.max(spine.width, tag.width) + 12
                    height: root.shelfHeight + 8 + tag.height

                    HoverHandler {
                        onHoveredChanged: root.hoveredBook = BookshelfStyle.hoveredBookAfter(root.hoveredBook, column.bookId, hovered)
                    }
                    CustomBookMenu {
                        x: 6
                        y: root.shelfHeight - height
                        width: spine.width
                        height: spine.height
                        bookId: column.bookId
                        title: column.title
                        SpineBookTile {
                            id: spine
                            objectName: "customBookSpine" + column.bookId
                            showLabel: false
                            memoryCount: column.memoryCount
                            averageLength: column.averageLength
                            moodCount: column.moodCount
                            hasCover: true
                            coverSource: column.coverSource
                            colorTop: Theme.monthSpineTop(column.bookId % 12 + 1)
                            colorBottom: Theme.monthSpineBottom(column.bookId % 12 + 1)
                            metrics: root.metrics
                            spokenLabel: CustomBookTexts.openBook(column.title)
                            onTapped: root.open(column.location)
                        }
                    }
                    CustomBookMenu {
                        id: tag
                        x: 6 + (spine.width - width) / 2
                        y: root.shelfHeight + 8
                        width: tagView.width
                        height: tagView.height
                        bookId: column.bookId
                        title: column.title
                        HelpHighlightable {
                            target: "customBookTitleTag"
                            width: tagView.width
                            height: tagView.height
                            CustomBookTitleTag {
                                id: tagView
                                objectName: "customBookTag" + column.bookId
                                title: column.title
                                fontSize: root.metrics.titleTagSize
                                highlightColor: root.hoveredBook === column.bookId
                                                ? Theme.monthSpineTop(column.bookId % 12 + 1) : undefined
                                Accessible.role: Accessible.Button
                                Accessible.name: CustomBookTexts.renameBook(column.title)
                                Accessible.onPressAction: root.renameRequested(column.bookId, column.title)
                                TapHandler { onTapped: root.renameRequested(column.bookId, column.title) }
                            }
                        }
                    }
                }
            }
        }
    }
}
