import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The entrance of the app: the wide or the narrow home screen over the
// latest memory, fading and sliding in when it starts.
Page {
    id: root
    objectName: "homePage"

    property var route: ({})
    // Content appearance, 0 to 1 over 600 ms.
    property real appearance

    background: Rectangle { color: Theme.pageBackground }

    LatestMemoryPreviewProvider {
        id: latest
    }

    NumberAnimation on appearance {
        from: 0
        to: 1
        duration: Theme.homeRevealMs
        easing.type: Theme.easeOutCubic
    }

    function openBookshelf() { Router.push("/memories") }
    function openWriting() { Router.push("/quillo") }
    function openSettings() { Router.push("/settings") }
    function openHelp() { AppModals.showFeatureHelpSheet(HelpTexts.home, root) }
    function openMemory(photoId) { Router.push(Locations.memoryDetail(photoId)) }

    Item {
        id: padded
        anchors.fill: parent
        anchors.leftMargin: AppDimensions.pagePaddingLeft
        anchors.topMargin: AppDimensions.pagePaddingTop
        anchors.rightMargin: AppDimensions.pagePaddingRight
        anchors.bottomMargin: AppDimensions.pagePaddingBottom
        opacity: root.appearance
        transform: Translate { y: (1 - root.appearance) * 0.05 * padded.height }

        // Each layout gets the provider on creation and its requests arrive
        // through the Connections below, so it names nothing of this page.
        Loader {
            id: layoutLoader
            objectName: "homeLayoutLoader"
            anchors.fill: parent
            readonly property url layoutUrl: Qt.resolvedUrl(Breakpoints.isDesktopScreen(root.width)
                                                             ? "HomeDesktop.qml" : "HomeMobile.qml")
            function load() {
                if (String(layoutLoader.source) !== String(layoutLoader.layoutUrl))
                    layoutLoader.setSource(layoutLoader.layoutUrl, { provider: latest })
            }
            onLayoutUrlChanged: layoutLoader.load()
            Component.onCompleted: layoutLoader.load()
        }
        Connections {
            target: layoutLoader.item
            function onBookshelfRequested() { root.openBookshelf() }
            function onWriteRequested() { root.openWriting() }
            function onSettingsRequested() { root.openSettings() }
            function onHelpRequested() { root.openHelp() }
            function onMemoryRequested(photoId) { root.openMemory(photoId) }
        }
    }
}
