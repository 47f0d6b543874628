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

        Loader {
            objectName: "homeLayoutLoader"
            anchors.fill: parent
            sourceComponent: Breakpoints.isDesktopScreen(root.width) ? desktop : mobile
        }
    }

    Component {
        id: desktop
        HomeDesktop {
            provider: latest
            onBookshelfRequested: root.openBookshelf()
            onWriteRequested: root.openWriting()
            onSettingsRequested: root.openSettings()
            onHelpRequested: root.openHelp()
            onMemoryRequested: photoId => root.openMemory(photoId)
        }
    }
    Component {
        id: mobile
        HomeMobile {
            provider: latest
            onBookshelfRequested: root.openBookshelf()
            onWriteRequested: root.openWriting()
            onSettingsRequested: root.openSettings()
            onHelpRequested: root.openHelp()
            onMemoryRequested: photoId => root.openMemory(photoId)
        }
    }
}
