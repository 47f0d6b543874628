import QtQuick
import Velmora

// The wide home screen with nothing written yet (or a store that could not be
// read): the actions at the top right, the menu in the middle.
Item {
    id: root
    objectName: "homeCentreLayout"

    signal bookshelfRequested()
    signal writeRequested()
    signal settingsRequested()
    signal helpRequested()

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
