import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The open book on a desktop-sized window: the pages, a floating control bar
// that hides while the pointer rests, a back button, and the keys.
FocusScope {
    id: root
    objectName: "memoryDetailDesktop"

    required property DetailBookModel book
    required property DetailActionHandlers handlers

    readonly property alias shell: shell
    property int startIndex: 0
    // -1 until the pages are placed.
    readonly property int shownIndex: shell.placed ? shell.currentIndex : -1
    readonly property alias controlBar: bar
    readonly property var page: shell.currentPage

    signal closeRequested()

    focus: true
    Component.onCompleted: root.forceActiveFocus()

    function rotate() {
        if (root.page)
            root.handlers.rotatePhoto(root.page)
    }
    function help() {
        bar.pin()
        root.handlers.showDetailHelp().then(() => bar.unpin())
    }
    // Taking out the last page closes the book (the page does it: this
    // screen may be gone by the time the store answers).
    function removeFromBook() {
        if (root.page)
            root.handlers.removeFromBook(root.page)
    }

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
        case Qt.Key_Return:
        case Qt.Key_Enter:
            if (event.isAutoRepeat || !root.page)
                break
            shell.openAddMeaning(root.page)
            break
        case Qt.Key_R:
            root.rotate()
            break
        default:
            return
        }
        event.accepted = true
    }

    BookDetailShell {
        id: shell
        anchors.fill: parent
        book: root.book
        handlers: root.handlers
        startIndex: root.startIndex
        desktop: true
    }

    AutoHideBar {
        id: bar
        objectName: "detailControlBarHost"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.detailBarBottomGap
        activityArea: root
        content: DetailControlBar {}
    }

    // The bar is built and dropped as it shows and fades: its values are
    // given from out here, so it names nothing outside itself.
    Binding { target: bar.contentItem; property: "backdrop"; value: shell; when: bar.contentItem !== null }
    Binding { target: bar.contentItem; property: "pageIndex"; value: shell.currentIndex; when: bar.contentItem !== null }
    Binding { target: bar.contentItem; property: "pageCount"; value: root.book.count; when: bar.contentItem !== null }
    Binding { target: bar.contentItem; property: "scopeLabel"; value: root.book.scopeLabel; when: bar.contentItem !== null }
    Binding {
        target: bar.contentItem
        property: "effectiveLayout"
        value: root.page ? root.page.layout : "letter"
        when: bar.contentItem !== null
    }
    Binding {
        target: bar.contentItem
        property: "showSetCover"
        value: root.book.kind !== "moodBook"
        when: bar.contentItem !== null
    }
    Binding {
        target: bar.contentItem
        property: "showRemoveFromBook"
        value: root.book.kind === "customBook"
        when: bar.contentItem !== null
    }
    Binding {
        target: bar.contentItem
        property: "showRelinkOther"
        value: !!root.page && root.page.relinked
        when: bar.contentItem !== null
    }
    Connections {
        target: bar.contentItem
        function onCloseRequested() { root.closeRequested() }
        function onPreviousRequested() { shell.goToPrev() }
        function onNextRequested() { shell.goToNext() }
        function onRotateRequested() { root.rotate() }
        function onHelpRequested() { root.help() }
        function onSetCoverRequested() { if (root.page) root.handlers.setAsCoverPhoto(root.page) }
        function onToggleLayoutRequested() { if (root.page) root.handlers.toggleLayout(root.page) }
        function onAddToBookRequested() { if (root.page) root.handlers.addToBook(root.page) }
        function onRemoveFromBookRequested() { root.removeFromBook() }
        function onRelinkOtherRequested() { if (root.page) root.handlers.relinkToOtherPhoto(root.page) }
        function onMenuToggled(open) { open ? bar.pin() : bar.unpin() }
    }

    Item {
        id: backArea
        // Above the control bar's watch over the whole screen: a hover taken
        // there never reaches a watch below it, and the back button would
        // show only on a click.
        z: 1001
        x: 12
        y: 12
        width: Theme.detailBackSize
        height: Theme.detailBackSize

        AutoHideBar {
            id: backBar
            anchors.centerIn: parent
            activityArea: backArea
            content: AppIconButton {
                objectName: "detailBack"
                iconName: "arrow_back"
                iconSize: 28
                color: Theme.detailBarInk
                accessibleName: DetailTexts.backToShelf
                toolTip: DetailTexts.backToShelf
            }
        }
        Connections {
            target: backBar.contentItem
            function onClicked() { root.closeRequested() }
        }
    }
}
