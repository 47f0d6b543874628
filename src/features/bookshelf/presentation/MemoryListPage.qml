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

    readonly property bool desktop: Breakpoints.isDesktopScreen(root.width)
    readonly property shelfMetrics metrics: root.desktop ? BookshelfStyle.desktopMetrics : BookshelfStyle.narrowMetrics

    background: Rectangle { color: Theme.pageBackground }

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

        Loader {
            objectName: "memoryListBody"
            anchors.fill: parent
            sourceComponent: [monthBody, moodBody, customBody][root.currentView]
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
