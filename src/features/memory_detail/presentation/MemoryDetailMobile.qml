import QtQuick
import Velmora

// The open book on a narrow window: a top bar over the pages; each page has
// its own way to turn at its foot. ← and → turn too, Escape closes.
FocusScope {
    id: root
    objectName: "memoryDetailMobile"

    required property DetailBookModel book
    required property DetailActionHandlers handlers

    readonly property alias shell: shell
    property int startIndex: 0
    // -1 until the pages are placed.
    readonly property int shownIndex: shell.placed ? shell.currentIndex : -1
    readonly property var page: shell.currentPage

    signal closeRequested()

    focus: true
    Component.onCompleted: root.forceActiveFocus()

    Keys.onPressed: event => {
        if (event.modifiers !== Qt.NoModifier && event.modifiers !== Qt.KeypadModifier)
            return
        switch (event.key) {
        case Qt.Key_Left:
            shell.goToPrev()
            break
        case Qt.Key_Right:
            shell.goToNext()
            break
        case Qt.Key_Escape:
            root.closeRequested()
            break
        default:
            return
        }
        event.accepted = true
    }

    // Taking out the last page closes the book (the page does it: this
    // screen may be gone by the time the store answers).
    function removeFromBook() {
        if (root.page)
            root.handlers.removeFromBook(root.page)
    }

    DetailAppBarMobile {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: root.book.monthTitle
        effectiveLayout: root.page ? root.page.layout : "letter"
        showSetCover: root.book.kind !== "moodBook"
        showRemoveFromBook: root.book.kind === "customBook"
        showRelinkOther: !!root.page && root.page.relinked
        onCloseRequested: root.closeRequested()
        onRotateRequested: if (root.page) root.handlers.rotatePhoto(root.page)
        onHelpRequested: root.handlers.showDetailHelp()
        onSetCoverRequested: if (root.page) root.handlers.setAsCoverPhoto(root.page)
        onToggleLayoutRequested: if (root.page) root.handlers.toggleLayout(root.page)
        onAddToBookRequested: if (root.page) root.handlers.addToBook(root.page)
        onRemoveFromBookRequested: root.removeFromBook()
        onRelinkOtherRequested: if (root.page) root.handlers.relinkToOtherPhoto(root.page)
    }

    BookDetailShell {
        id: shell
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        book: root.book
        handlers: root.handlers
        startIndex: root.startIndex
        desktop: false
    }
}
