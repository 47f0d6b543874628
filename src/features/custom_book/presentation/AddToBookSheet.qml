pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora

// Puts one photo into a hand-made book: pick a book or make a new one. Closes
// its modal with {kind: "added", title} or {kind: "failed"}.
Item {
    id: root
    objectName: "addToBookSheet"

    property alias photoId: sheet.photoId
    // Set by the modal panel that shows this.
    property var modal: null
    // The panel takes the keys as it opens; the field asks for them after.
    Connections {
        target: root.modal
        ignoreUnknownSignals: true
        function onOpened() {
            if (nameField.visible)
                nameField.forceActiveFocus()
        }
    }
    readonly property AddToBookSheetModel sheetModel: sheet

    readonly property real windowHeight: root.Window.window ? root.Window.window.height : 800

    implicitWidth: 420
    implicitHeight: content.implicitHeight + 20

    // The panel takes the sheet's paper.
    Binding {
        target: root.modal
        when: root.modal !== null
        property: "backgroundColor"
        value: Theme.bookPaper
    }

    AddToBookSheetModel {
        id: sheet
        onFinished: outcome => {
            if (root.modal)
                root.modal.closeWith(outcome)
        }
    }

    Column {
        id: content
        x: 20
        width: parent.width - 40
        spacing: 14

        Text {
            objectName: "addToBookTitle"
            width: parent.width
            text: CustomBookTexts.chooseBook
            font: AppFonts.title(16, 600)
            color: Theme.darkText
            wrapMode: Text.Wrap
        }

        ProgressRing {
            objectName: "addToBookLoading"
            visible: sheet.loading
            running: visible
            anchors.horizontalCenter: parent.horizontalCenter
        }

        // The books, newest first.
        Column {
            visible: !sheet.loading && !sheet.showNewBookForm
            width: parent.width
            spacing: 6

            ListView {
                id: list
                objectName: "addToBookList"
                width: parent.width
                height: Math.min(contentHeight, root.windowHeight * 0.4)
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: sheet
                ScrollBar.vertical: ScrollBar { policy: list.contentHeight > list.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
                delegate: ItemDelegate {
                    id: row
                    required property int index
                    required property string title
                    required property string trailingText
                    required property bool containsPhoto
                    objectName: "addToBookRow" + index
                    width: ListView.view.width
                    height: 48
                    enabled: !row.containsPhoto && !sheet.busy
                    hoverEnabled: true
                    Accessible.name: row.title + " " + row.trailingText
                    onClicked: sheet.addToBook(row.index)
                    background: Rectangle {
                        radius: 10
                        color: Qt.rgba(Theme.darkText.r, Theme.darkText.g, Theme.darkText.b, row.down ? 0.1 : (row.hovered && row.enabled ? 0.05 : 0))
                    }
                    contentItem: Item {
                        Text {
                            anchors.left: parent.left
                            anchors.right: trailing.left
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.title
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font: AppFonts.body(15, 500)
                            color: Theme.darkText
                        }
                        Text {
                            id: trailing
                            objectName: "addToBookRowTrailing"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.trailingText
                            font: AppFonts.body(13)
                            color: Theme.mutedText
                        }
                    }
                    opacity: row.containsPhoto ? 0.5 : 1
                }
            }

            AppButton {
                objectName: "addToBookNewBookButton"
                width: parent.width
                // The label in the middle of the full-width button.
                leftPadding: Math.max(20, (width - implicitContentWidth) / 2)
                variant: "text"
                text: CustomBookTexts.newBook
                enabled: !sheet.busy
                onClicked: {
                    sheet.newBookMode = true
                    nameField.forceActiveFocus()
                }
            }
        }

        // A new book with this photo in it.
        Column {
            visible: !sheet.loading && sheet.showNewBookForm
            width: parent.width
            spacing: 12
            onVisibleChanged: if (visible) nameField.forceActiveFocus()

            TextField {
                id: nameField
                objectName: "addToBookNameField"
                width: parent.width
                placeholderText: CustomBookTexts.bookName
                Accessible.name: CustomBookTexts.bookName
                maximumLength: 40
                enabled: !sheet.busy
                font: AppFonts.body(15)
                color: Theme.darkText
                onTextChanged: sheet.titleText = text
                onAccepted: sheet.createBook()
                background: Rectangle {
                    implicitHeight: 44
                    radius: 10
                    color: Theme.paperWhite
                    border.width: nameField.activeFocus ? 1.5 : 1
                    border.color: nameField.activeFocus ? Theme.primary : Theme.outlineVariant
                }
            }
            AppButton {
                objectName: "addToBookCreateButton"
                width: parent.width
                // The label in the middle of the full-width button.
                leftPadding: Math.max(20, (width - implicitContentWidth) / 2)
                variant: "filled"
                text: CustomBookTexts.create
                minHeight: 44
                enabled: sheet.titleValid && !sheet.busy
                onClicked: sheet.createBook()
            }
        }
    }
}
