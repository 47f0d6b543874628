import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The hand-made books on one shelf. Dragging sideways anywhere on the body
// scrolls the shelf.
Item {
    id: root

    property shelfMetrics metrics: BookshelfStyle.desktopMetrics
    signal open(string location)
    signal monthShelfRequested()

    CustomBookListProvider {
        id: books
        metrics: root.metrics
    }

    ProgressRing {
        anchors.centerIn: parent
        visible: books.loading
        running: visible
        size: 28
    }
    LoadErrorView {
        objectName: "custom_book_list"
        anchors.fill: parent
        visible: books.hasError
        padding: 24
        onRetry: books.retry()
    }
    Column {
        objectName: "customBooksEmpty"
        anchors.centerIn: parent
        visible: !books.loading && !books.hasError && books.count === 0
        spacing: 18
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: CustomBookTexts.emptyMessage
            color: Theme.brownText
            font: AppFonts.body(15)
            lineHeight: 1.5
        }
        AppButton {
            objectName: "customBooksShowMonthShelf"
            anchors.horizontalCenter: parent.horizontalCenter
            variant: "outlined"
            text: CustomBookTexts.showMonthShelf
            onClicked: root.monthShelfRequested()
        }
    }

    Flickable {
        id: vertical
        objectName: "customBooksShelf"
        anchors.fill: parent
        visible: !books.loading && !books.hasError && books.count > 0
        readonly property real verticalPadding: Math.max(48, Math.min(96, 0.12 * height))
        contentHeight: Math.max(height, shelf.height + 2 * verticalPadding)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        CustomBookShelfSection {
            id: shelf
            x: 0
            y: Math.max(vertical.verticalPadding, (vertical.height - height) / 2)
            width: vertical.width
            provider: books
            metrics: root.metrics
            onOpen: location => root.open(location)
            onRenameRequested: (bookId, title) => CustomBookSheets.showRenameBookDialog(root, bookId, title)
        }

        // Mouse drags sideways move the shelf, wherever they start.
        DragHandler {
            target: null
            xAxis.enabled: true
            yAxis.enabled: false
            acceptedDevices: PointerDevice.Mouse
            property real startX: 0
            onActiveChanged: if (active) startX = shelf.contentX
            onTranslationChanged: shelf.scrollTo(startX - translation.x)
        }
    }
}
