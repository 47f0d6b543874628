import QtQuick
import QtQuick.Controls.Basic
import Velmora

// Route "/memories": the bookshelf. Three ways of reading (months, moods,
// hand-made books); every visit starts on the month shelf.
Page {
    id: root
    objectName: "memoryListPage"

    property var route: ({})
    // 0 month shelf, 1 mood books, 2 hand-made books.
    property int currentView: 0
    // Each body is built on its first visit and then kept for the page's
    // life, so a tab shows again scrolled where it was left.
    property var visitedViews: [true, false, false]
    onCurrentViewChanged: {
        if (!root.visitedViews[root.currentView]) {
            const visited = root.visitedViews.slice()
            visited[root.currentView] = true
            root.visitedViews = visited
        }
    }

    readonly property bool desktop: Breakpoints.isDesktopScreen(root.width)
    readonly property shelfMetrics metrics: root.desktop ? BookshelfStyle.desktopMetrics : BookshelfStyle.narrowMetrics

    background: Rectangle { color: Theme.pageBackground }
    // The back arrow's key, wherever the focus is on the page.
    Keys.onEscapePressed: event => event.accepted = Router.pop()

    MonthBookListProvider { id: months }

    function openBook(location) {
        if (location !== "")
            Router.push(location)
    }

    MemoryListScaffold {
        anchors.fill: parent
        metrics: root.metrics
        currentView: root.currentView
        hasBooks: !months.loading && !months.hasError && months.count > 0
        onViewChosen: view => root.currentView = view
        onHelpRequested: AppModals.showFeatureHelpSheet(HelpTexts.memoryList, root)

        Item {
            objectName: "memoryListBody"
            anchors.fill: parent
            // Each body gets its values as properties and sends its requests
            // through the connections below, so it names nothing out here.
            Loader {
                id: monthLoader
                anchors.fill: parent
                active: root.visitedViews[0]
                visible: root.currentView === 0
                Component.onCompleted: monthLoader.setSource(Qt.resolvedUrl("MonthShelfBody.qml"), { provider: months, metrics: root.metrics })
            }
            Loader {
                id: moodLoader
                anchors.fill: parent
                active: root.visitedViews[1]
                visible: root.currentView === 1
                Component.onCompleted: moodLoader.setSource(Qt.resolvedUrl("MoodBooksBody.qml"), { metrics: root.metrics })
            }
            Loader {
                id: customLoader
                anchors.fill: parent
                active: root.visitedViews[2]
                visible: root.currentView === 2
                Component.onCompleted: customLoader.setSource(Qt.resolvedUrl("../../custom_book/presentation/CustomBooksBody.qml"),
                                                               { metrics: root.metrics })
            }
        }
    }

    Binding {
        target: monthLoader.item
        property: "metrics"
        value: root.metrics
        when: monthLoader.item !== null
    }
    Binding {
        target: moodLoader.item
        property: "metrics"
        value: root.metrics
        when: moodLoader.item !== null
    }
    Binding {
        target: customLoader.item
        property: "metrics"
        value: root.metrics
        when: customLoader.item !== null
    }
    Connections {
        target: monthLoader.item
        function onOpen(location) { root.openBook(location) }
        function onWriteRequested() { Router.push("/quillo") }
    }
    Connections {
        target: moodLoader.item
        function onOpen(location) { root.openBook(location) }
    }
    Connections {
        target: customLoader.item
        function onOpen(location) { root.openBook(location) }
        function onMonthShelfRequested() { root.currentView = 0 }
    }
}
