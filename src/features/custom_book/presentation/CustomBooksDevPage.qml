pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora

// Developer page for the hand-made book pieces until the shelf shows them:
// title tags in their states, the book menu, the add-to-book sheet and the
// manage dialog. Query: photoId (for the sheet), bookId and title (for the
// dialogs), open ("sheet", "rename", "delete" or "menu") opens one at once.
Page {
    id: root
    objectName: "customBooksDevPage"

    property var route: ({})
    readonly property var query: route.query ?? {}
    readonly property var photoId: parseInt(root.query.photoId ?? "1")
    readonly property var bookId: parseInt(root.query.bookId ?? "1")
    readonly property string bookTitle: root.query.title ?? "夏の「旅」の記録。"
    property string lastResult: ""

    background: Rectangle { color: Theme.pageBackground }
    header: RouteAppBar { title: "自作本（開発用）" }

    function openSheet() {
        CustomBookSheets.showAddToBookSheet(root, root.photoId).then(outcome => {
            root.lastResult = outcome ? outcome.kind + " " + outcome.title : "closed"
        })
    }

    Timer {
        running: true
        interval: 200
        onTriggered: {
            const open = root.query.open ?? ""
            if (open === "sheet")
                root.openSheet()
            else if (open === "rename")
                CustomBookSheets.showRenameBookDialog(root, root.bookId, root.bookTitle)
            else if (open === "delete")
                CustomBookSheets.showDeleteBookDialog(root, root.bookId, root.bookTitle)
            else if (open === "menu")
                menuTag.openMenu(menuTag.width / 2, menuTag.height / 2)
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        clip: true

        Column {
            id: column
            x: 24
            y: 16
            spacing: 20

            Row {
                spacing: 10
                AppButton {
                    objectName: "devOpenSheet"
                    text: "本に入れる"
                    onClicked: root.openSheet()
                }
                AppButton {
                    objectName: "devOpenRename"
                    variant: "outlined"
                    text: "名前を変える"
                    onClicked: CustomBookSheets.showRenameBookDialog(root, root.bookId, root.bookTitle)
                }
                AppButton {
                    objectName: "devOpenDelete"
                    variant: "outlined"
                    text: "本をほどく"
                    onClicked: CustomBookSheets.showDeleteBookDialog(root, root.bookId, root.bookTitle)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.lastResult
                    font: AppFonts.body(12)
                    color: Theme.mutedText
                }
            }

            Row {
                spacing: 24
                Repeater {
                    model: [
                        { title: "旅", size: 12, highlight: undefined },
                        { title: root.bookTitle, size: 12, highlight: undefined },
                        { title: "ねこ――あの日〜（冬）", size: 12, highlight: "#8FA9B8" },
                        { title: "Summer trip, 2024.", size: 12, highlight: undefined },
                        { title: "👨‍👩‍👧家族のアルバム", size: 14, highlight: "#C9A27A" }
                    ]
                    delegate: CustomBookTitleTag {
                        required property var modelData
                        title: modelData.title
                        fontSize: modelData.size
                        highlightColor: modelData.highlight
                    }
                }
                CustomBookMenu {
                    id: menuTag
                    bookId: root.bookId
                    title: root.bookTitle
                    CustomBookTitleTag {
                        title: "右クリック"
                        highlightColor: hover.hovered ? Theme.bookSkin : undefined
                        HoverHandler { id: hover }
                    }
                }
            }
        }
    }
}
