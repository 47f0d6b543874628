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
            Repeater {
                model: [monthBody, moodBody, customBody]
                Loader {
                    required property var modelData
                    required property int index
                    anchors.fill: parent
                    active: root.visitedViews[index]
                    visible: root.currentView === index
                    sourceComponent: modelData
                }
            }
        }
    }

    Component {
        id: monthBody
        MonthShelfBody {
            provider: months
            metrics: root.metrics
            onOpen: location => root.openBook(location)
            onWriteRequested: Router.push("/quillo")
        }
    }
    Component {
        id: moodBody
        MoodBooksBody {
            metrics: root.metrics
            onOpen: location => root.openBook(location)
        }
    }
    Component {
        id: customBody
        CustomBooksBody {
            metrics: root.metrics
            onOpen: location => root.openBook(location)
            onMonthShelfRequested: root.currentView = 0
        }
    }
}
