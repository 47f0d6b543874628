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

    // Only the layout in use exists, so each help target has one control. It
    // gets the provider on creation and its requests arrive through the
    // Connections below, so it names nothing of this file.
    Loader {
        id: layoutLoader
        anchors.fill: parent
        readonly property url layoutUrl: Qt.resolvedUrl(root.layout === "centre" ? "HomeCentreLayout.qml"
                                                                                 : "HomeSplitLayout.qml")
        function load() {
            if (String(layoutLoader.source) === String(layoutLoader.layoutUrl))
                return
            layoutLoader.setSource(layoutLoader.layoutUrl, root.layout === "centre" ? {} : { provider: root.provider })
        }
        onLayoutUrlChanged: layoutLoader.load()
        Component.onCompleted: layoutLoader.load()
    }
    Connections {
        target: layoutLoader.item
        // The centre layout shows no memory to open.
        ignoreUnknownSignals: true
        function onBookshelfRequested() { root.bookshelfRequested() }
        function onWriteRequested() { root.writeRequested() }
        function onSettingsRequested() { root.settingsRequested() }
        function onHelpRequested() { root.helpRequested() }
        function onMemoryRequested(photoId) { root.memoryRequested(photoId) }
    }
}
