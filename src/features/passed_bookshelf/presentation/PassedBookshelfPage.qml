import QtQuick
import QtQuick.Controls.Basic
import Velmora

// Route "/quillo/passed-bookshelf": the months of photos passed for later,
// one shelf per year. Opening a month starts a session over its photos.
Page {
    id: root
    objectName: "passedBookshelfPage"

    property var route: ({})

    readonly property bool compact: width < 800
    readonly property bool showShelves: !books.loading && !books.hasError && books.count > 0

    background: Rectangle { color: Theme.pageBackground }
    header: RouteAppBar { title: PassedShelfTexts.title }

    PassedMonthBookListProvider { id: books }

    function open(location) {
        Router.push(location)
    }

    ProgressRing {
        objectName: "passedShelfLoading"
        anchors.centerIn: parent
        visible: books.loading
        running: visible
        size: 32
    }

    LoadErrorView {
        anchors.fill: parent
        visible: books.hasError
        padding: Theme.loadErrorPadding
        onRetry: books.retry()
    }

    Text {
        objectName: "passedShelfEmpty"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 48)
        visible: !books.loading && !books.hasError && books.count === 0
        text: PassedShelfTexts.emptyMessage
        font: AppFonts.body(15)
        color: Theme.brownText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }

    // Loader creates its item in a child context, which Qt 6.4 refuses for
    // bound components; books is this page's own.
    // qmllint disable unqualified
    Loader {
        anchors.fill: parent
        active: root.showShelves && !root.compact
        sourceComponent: YearJumpShelf {
            years: books.years
            storageKey: "passed-shelf"
            topPadding: 8
            bottomPadding: 24
            sidePadding: 24
            sectionDelegate: PassedYearShelf {
                spines: {
                    books.revision
                    return books.spinesOf(year)
                }
                metrics: books.desktopMetrics
                onOpened: location => root.open(location)
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: root.showShelves && root.compact
        sourceComponent: ListView {
            objectName: "passedShelfList"
            model: books
            topMargin: 8
            bottomMargin: 24
            boundsBehavior: Flickable.StopAtBounds
            delegate: PassedYearShelf {
                required property var model
                x: 16
                width: ListView.view.width - 32
                year: model.year
                spines: model.spines
                metrics: books.compactMetrics
                compact: true
                onOpened: location => root.open(location)
            }
        }
    }
    // qmllint enable unqualified
}
