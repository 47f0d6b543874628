import QtQuick
import Velmora

// The wide home screen with a latest memory (or its skeleton while it loads):
// the preview or a grey box on the left, the menu on the right.
Item {
    id: root
    objectName: "homeSplitLayout"

    required property LatestMemoryPreviewProvider provider
    signal bookshelfRequested()
    signal writeRequested()
    signal settingsRequested()
    signal helpRequested()
    signal memoryRequested(var photoId)

    readonly property string layout: provider.wideLayout
    readonly property real columnGap: 40
    readonly property real leftWidth: (width - columnGap) * 3 / 5
    readonly property real rightWidth: (width - columnGap) * 2 / 5

    Item {
        id: leftArea
        width: root.leftWidth
        height: parent.height

        Rectangle {
            objectName: "homePreviewSkeleton"
            visible: root.layout === "skeleton"
            anchors.centerIn: parent
            width: parent.width / Math.max(1, parent.height) > 4 / 3 ? parent.height * 4 / 3 : parent.width
            height: width * 3 / 4
            radius: AppDimensions.cornerRadius
            color: Theme.missingPanel
        }
        // The panel gets the preview as a binding made here, so it names
        // nothing of this file; made only once there is a preview.
        Loader {
            id: panel
            anchors.fill: parent
            function load() {
                const url = root.layout === "split" ? Qt.resolvedUrl("HomePreviewPanel.qml") : ""
                if (String(panel.source) !== String(url))
                    panel.setSource(url, { preview: Qt.binding(() => root.provider.preview) })
            }
            Component.onCompleted: panel.load()
            Connections {
                target: root
                function onLayoutChanged() { panel.load() }
            }
            Connections {
                target: panel.item
                function onOpenRequested() { root.memoryRequested(root.provider.preview.photoId) }
            }
        }
    }

    // Right column: the menu centred in the height left above the actions.
    Item {
        x: root.leftWidth + root.columnGap
        width: root.rightWidth
        height: parent.height

        Item {
            id: rightMenuArea
            width: parent.width
            height: parent.height - rightActions.height
            HomeMainContent {
                anchors.centerIn: parent
                availableHeight: rightMenuArea.height
                onBookshelfRequested: root.bookshelfRequested()
                onWriteRequested: root.writeRequested()
            }
        }
        HomeCornerActions {
            id: rightActions
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            onSettingsRequested: root.settingsRequested()
            onHelpRequested: root.helpRequested()
        }
    }
}
