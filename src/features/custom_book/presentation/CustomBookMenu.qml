import QtQuick
import QtQuick.Controls.Basic
import Velmora

// Wraps a book's spine or tag: a right click, a long press or the
// accessibility menu action opens the book menu, whose one entry unbinds the
// book (after the dialog asks).
Item {
    id: root
    objectName: "customBookMenu"

    property var bookId: 0
    property string title: ""
    default property alias content: holder.data
    readonly property bool menuOpen: menu.opened

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    // Opens the menu at (x, y) in this item.
    function openMenu(x, y) {
        menu.popup(root, x, y)
    }

    // The menu for assistive technology: a button of its own (this Qt has
    // no custom accessibility actions), opening at the view's centre.
    Item {
        objectName: "customBookMenuAction"
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: CustomBookTexts.bookMenu
        Accessible.onPressAction: root.openMenu(root.width / 2, root.height / 2)
    }

    Item {
        id: holder
        anchors.fill: parent
    }

    // Over the wrapped view, so a press anywhere on it counts; left clicks
    // and taps still reach it.
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: eventPoint => root.openMenu(eventPoint.position.x, eventPoint.position.y)
    }
    TapHandler {
        onLongPressed: root.openMenu(point.position.x, point.position.y)
    }

    Menu {
        id: menu
        objectName: "customBookMenuPopup"
        padding: 4
        background: Rectangle {
            implicitWidth: 180
            radius: 10
            color: Theme.paperWhite
            border.width: 1
            border.color: Theme.outlineVariant
        }
        MenuItem {
            id: deleteEntry
            objectName: "customBookMenuDelete"
            text: CustomBookTexts.unbind
            height: 48
            implicitHeight: 48
            font: AppFonts.body(14)
            Accessible.name: text
            background: Rectangle {
                radius: 8
                color: deleteEntry.highlighted ? Qt.rgba(Theme.darkText.r, Theme.darkText.g, Theme.darkText.b, 0.06) : "transparent"
            }
            onTriggered: CustomBookSheets.showDeleteBookDialog(root, root.bookId, root.title)
        }
    }
}
