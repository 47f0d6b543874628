import QtQuick
import QtQuick.Controls.Basic
import Velmora

// Route "/memories/:photoId": one book open at one photo. A month, a
// hand-made book (?book=) or a mood across all time (?scope=mood&mood=).
Page {
    id: root
    objectName: "memoryDetailPage"

    property var route: ({})
    readonly property bool desktop: Breakpoints.isDesktopScreen(root.width)
    // The page on screen, kept when the layout changes with the window.
    property int shownIndex: -1

    background: Rectangle { color: Theme.pageBackground }

    DetailBookModel {
        id: bookModel
        location: root.route.location ?? ""
    }

    DetailActionHandlers {
        id: actionHandlers
        book: bookModel
        view: root
        desktop: root.desktop
        onCloseRequested: root.close()
    }

    function close() {
        if (!Router.pop())
            Router.go("/memories")
    }

    // Later reloads keep the book on screen; only the first read shows this.
    ProgressRing {
        objectName: "detailLoading"
        anchors.centerIn: parent
        visible: bookModel.status === DetailBookModel.Loading && bookModel.count === 0
    }

    Item {
        objectName: "detailLoadError"
        anchors.fill: parent
        visible: bookModel.status === DetailBookModel.Failed
        RouteAppBar {
            id: errorBar
            width: parent.width
        }
        LoadErrorView {
            anchors.top: errorBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            padding: 24
            onRetry: bookModel.retry()
        }
    }

    Item {
        objectName: "detailNotFound"
        anchors.fill: parent
        visible: bookModel.status === DetailBookModel.NotFound
        RouteAppBar {
            id: notFoundBar
            width: parent.width
        }
        Text {
            anchors.centerIn: parent
            text: DetailTexts.notFound
            font: AppFonts.body(AppDimensions.letterTextSize)
            color: Theme.captionText
        }
    }

    Loader {
        id: screen
        objectName: "detailScreen"
        anchors.fill: parent
        active: bookModel.status === DetailBookModel.Ready || (bookModel.status === DetailBookModel.Loading && bookModel.count > 0)
        focus: true
        sourceComponent: root.desktop ? desktopScreen : narrowScreen
    }

    Component {
        id: desktopScreen
        MemoryDetailDesktop {
            id: desktopView
            book: bookModel
            handlers: actionHandlers
            startIndex: root.shownIndex >= 0 ? root.shownIndex : bookModel.initialIndex
            onShownIndexChanged: if (desktopView.shownIndex >= 0) root.shownIndex = desktopView.shownIndex
            onCloseRequested: root.close()
        }
    }
    Component {
        id: narrowScreen
        MemoryDetailMobile {
            id: narrowView
            book: bookModel
            handlers: actionHandlers
            startIndex: root.shownIndex >= 0 ? root.shownIndex : bookModel.initialIndex
            onShownIndexChanged: if (narrowView.shownIndex >= 0) root.shownIndex = narrowView.shownIndex
            onCloseRequested: root.close()
        }
    }
}
