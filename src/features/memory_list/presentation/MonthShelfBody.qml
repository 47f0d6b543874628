import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The month shelf: one shelf of twelve months per year, newest year first.
// The desktop jumps between years from a sidebar; the narrow layout scrolls.
Item {
    id: root

    required property MonthBookListProvider provider
    property shelfMetrics metrics: BookshelfStyle.desktopMetrics
    signal open(string location)
    signal writeRequested()

    readonly property bool desktop: root.metrics.desktop

    ProgressRing {
        anchors.centerIn: parent
        visible: root.provider.loading
        running: visible
        size: 28
    }
    LoadErrorView {
        objectName: root.desktop ? "memory_list_desktop" : "memory_list"
        anchors.fill: parent
        visible: root.provider.hasError
        padding: 24
        onRetry: root.provider.retry()
    }
    MemoryListEmptyView {
        anchors.fill: parent
        visible: !root.provider.loading && !root.provider.hasError && root.provider.count === 0
        onWriteRequested: root.writeRequested()
    }

    Loader {
        anchors.fill: parent
        active: !root.provider.loading && !root.provider.hasError && root.provider.count > 0
        sourceComponent: root.desktop ? desktopShelf : narrowShelf
    }

    // Loader creates its item in a child context, which Qt 6.4 refuses for
    // bound components; these ids are this file's own.
    // qmllint disable unqualified
    Component {
        id: desktopShelf
        YearJumpShelf {
            objectName: "monthlyShelf"
            years: root.provider.years
            storageKey: "monthly-shelf"
            topPadding: 4
            bottomPadding: 24
            sectionDelegate: Component {
                MemoryYearSection {
                    provider: root.provider
                    metrics: root.metrics
                    onOpen: location => root.open(location)
                }
            }
        }
    }
    Component {
        id: narrowShelf
        ListView {
            objectName: "monthlyShelf"
            model: root.provider.years
            topMargin: 4
            bottomMargin: 24
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            delegate: MemoryYearSection {
                required property int modelData
                width: ListView.view.width
                year: modelData
                provider: root.provider
                metrics: root.metrics
                onOpen: location => root.open(location)
            }
        }
    }
    // qmllint enable unqualified
}
