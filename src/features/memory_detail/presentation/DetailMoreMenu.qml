import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The "⋯" menu of a page. Entries whose action is not offered here (the
// `show…` flags) are left out; selecting one emits its signal once the menu
// has closed and given the keys back, so a panel the action opens returns
// them to the page too.
Item {
    id: root
    objectName: "detailMoreMenu"

    property bool showRelinkOther: false
    property bool showRemoveFromBook: false
    property bool showSetCover: false
    // The page's effective layout: "letter" offers the album look, and back.
    property string effectiveLayout: "letter"
    property color iconColor: Theme.detailBarInk
    property real iconSize: 24
    property string iconName: "more_horiz"
    // Where the menu opens, from the trigger's top-left.
    property point menuOffset: Qt.point(0, root.height)
    readonly property bool menuOpen: menu.opened
    readonly property Item trigger: button

    signal relinkOther()
    signal removeFromBook()
    signal addToBook()
    signal toggleLayout()
    signal setCover()
    signal help()
    // true when the menu opens, false when it closes (selected or dismissed).
    signal openChanged(bool open)

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    // The chosen entry's signal, waiting for the menu to close.
    property var pendingAction: null

    function open() {
        root.pendingAction = null
        menu.popup(root, root.menuOffset.x, root.menuOffset.y)
    }

    function choose(action) {
        root.pendingAction = action
        menu.close()
    }

    AppIconButton {
        id: button
        objectName: "detailMoreButton"
        anchors.fill: parent
        iconName: root.iconName
        iconSize: root.iconSize
        color: root.iconColor
        accessibleName: DetailTexts.photoActions
        toolTip: DetailTexts.photoActions
        onClicked: root.open()
    }

    PopupFocusReturn { popup: menu }

    LaterCall {
        id: actionLater
        onTriggered: {
            const action = root.pendingAction
            root.pendingAction = null
            if (action)
                action()
        }
    }

    Menu {
        id: menu
        objectName: "detailMorePopup"
        padding: 6
        margins: Theme.menuWindowMargin
        onOpened: root.openChanged(true)
        onClosed: {
            root.openChanged(false)
            // After every other closed handler, the focus return among them.
            actionLater.request()
        }
        background: Rectangle {
            implicitWidth: Theme.detailMenuMinWidth
            radius: Theme.detailMenuRadius
            color: Theme.paperWhite
            border.width: 1
            border.color: Theme.outlineVariant
        }

        DetailMenuEntry {
            objectName: "detailMenuRelinkOther"
            text: DetailTexts.wrongPhoto
            shown: root.showRelinkOther
            onTriggered: root.choose(root.relinkOther)
        }
        DetailMenuEntry {
            objectName: "detailMenuRemoveFromBook"
            text: DetailTexts.removeFromBook
            shown: root.showRemoveFromBook
            onTriggered: root.choose(root.removeFromBook)
        }
        DetailMenuEntry {
            objectName: "detailMenuAddToBook"
            text: DetailTexts.addToBook
            onTriggered: root.choose(root.addToBook)
        }
        DetailMenuEntry {
            objectName: "detailMenuToggleLayout"
            text: DetailTexts.switchLayout(root.effectiveLayout)
            onTriggered: root.choose(root.toggleLayout)
        }
        DetailMenuEntry {
            objectName: "detailMenuSetCover"
            text: DetailTexts.setAsCover
            shown: root.showSetCover
            onTriggered: root.choose(root.setCover)
        }
        MenuSeparator {
            contentItem: Rectangle {
                implicitHeight: 1
                color: Theme.outlineVariant
            }
        }
        DetailMenuEntry {
            objectName: "detailMenuHelp"
            text: DetailTexts.help
            onTriggered: root.choose(root.help)
        }
    }
}
