import QtQuick
import Velmora

// The wide home screen: with a latest memory, its preview on the left and the
// menu on the right; without one, the menu in the middle.
Item {
    id: root
    objectName: "homeDesktop"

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

    // Only the layout in use exists, so each help target has one control.
    Loader {
        anchors.fill: parent
        sourceComponent: root.layout === "centre" ? centreLayout : splitLayout
    }

    // Split layout (and its skeleton): preview or grey box on the left.
    Component {
        id: splitLayout
        Item {
            objectName: "homeSplitLayout"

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
                Loader {
                    anchors.fill: parent
                    active: root.layout === "split"
                    sourceComponent: HomePreviewPanel {
                        preview: root.provider.preview
                        onOpenRequested: root.memoryRequested(root.provider.preview.photoId)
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

    }

    // Centre layout: nothing written yet (or the store could not be read).
    Component {
        id: centreLayout
        Item {
            objectName: "homeCentreLayout"

            HomeCornerActions {
                id: topActions
                anchors.right: parent.right
                anchors.top: parent.top
                onSettingsRequested: root.settingsRequested()
                onHelpRequested: root.helpRequested()
            }
            Item {
                id: centreArea
                anchors.top: topActions.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                HomeMainContent {
                    anchors.centerIn: parent
                    availableHeight: centreArea.height
                    onBookshelfRequested: root.bookshelfRequested()
                    onWriteRequested: root.writeRequested()
                }
            }
        }
    }
}
