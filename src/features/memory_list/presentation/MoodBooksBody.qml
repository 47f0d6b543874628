pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The ten mood books in a grid whose columns follow the width.
Item {
    id: root

    property shelfMetrics metrics: BookshelfStyle.desktopMetrics
    signal open(string location)

    MoodBookListProvider { id: provider }

    readonly property int columns: root.metrics.moodColumns(root.width)
    readonly property real tileWidth: root.metrics.moodTileWidth(root.width)

    ProgressRing {
        anchors.centerIn: parent
        visible: provider.loading
        running: visible
        size: 28
    }
    LoadErrorView {
        objectName: "mood_book_list"
        anchors.fill: parent
        visible: provider.hasError
        padding: 24
        onRetry: provider.retry()
    }

    Flickable {
        objectName: "moodBookGrid"
        anchors.fill: parent
        visible: !provider.loading && !provider.hasError
        contentHeight: grid.height + 22 + 28
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Grid {
            id: grid
            y: 22
            x: Math.max(20, (parent.width - width) / 2)
            columns: root.columns
            spacing: 16
            Repeater {
                model: provider
                MoodBookCover {
                    required property var model
                    mood: model.mood
                    memoryCount: model.memoryCount
                    coverSource: model.coverSource
                    tileWidth: root.tileWidth
                    countFontSize: root.metrics.moodCountSize
                    moodTint: root.metrics.moodTint
                    height: implicitHeight
                    onTapped: root.open(model.location)
                }
            }
        }
    }
}
