import QtQuick
import Velmora

// The narrow home screen: the actions at the top right, the menu in the
// middle and the latest memory as a small card under it.
Item {
    id: root
    objectName: "homeMobile"

    required property LatestMemoryPreviewProvider provider
    signal bookshelfRequested()
    signal writeRequested()
    signal settingsRequested()
    signal helpRequested()
    signal memoryRequested(var photoId)

    HomeCornerActions {
        id: actions
        anchors.right: parent.right
        anchors.top: parent.top
        onSettingsRequested: root.settingsRequested()
        onHelpRequested: root.helpRequested()
    }

    Flickable {
        id: scroller
        anchors.top: actions.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: Math.max(height, content.height)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        HomeMainContent {
            id: content
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(0, (scroller.height - height) / 2)
            availableHeight: scroller.height
            // Nothing while loading or after a failed read.
            footer: root.provider.hasPreview ? recentPreview : null
            onBookshelfRequested: root.bookshelfRequested()
            onWriteRequested: root.writeRequested()
        }
    }

    // HomeMainContent's footer takes a component, made by its own Loader in
    // this file's context, so naming root here is sound.
    Component {
        id: recentPreview
        HomeRecentMemoryPreview {
            // qmllint disable unqualified
            preview: root.provider.preview
            onOpenRequested: root.memoryRequested(root.provider.preview.photoId)
            // qmllint enable unqualified
        }
    }
}
