pragma Singleton
import QtQuick
import QtQuick.Controls
import "../../../core/presentation/widgets/open_modal.js" as Modal
// No "import Velmora": a QML singleton importing its own module makes it load
// the module's other QML singletons, which import it back.

// Opening the hand-made book panels. Each function takes the calling item as
// context and answers a Promise.
//
//   showAddToBookSheet(context, photoId) → {kind: "added", title} | {kind: "failed"} | undefined
//     undefined when the sheet was closed without adding.
//   showRenameBookDialog(context, bookId, title) → true when renamed, else undefined
//   showDeleteBookDialog(context, bookId, title) → true when unbound, else undefined
QtObject {
    id: root

    readonly property string sheetUrl: "qrc:/Velmora/features/custom_book/presentation/AddToBookSheet.qml"
    readonly property string dialogUrl: "qrc:/Velmora/features/custom_book/presentation/CustomBookManageDialog.qml"

    function showAddToBookSheet(context, photoId) {
        return Modal.openModal(root.panel(), context, {
            builderUrl: root.sheetUrl,
            contentProperties: { photoId: photoId },
            showDesktopCloseButton: true
        }).then(value => (value && typeof value === "object" && value.kind !== undefined) ? value : undefined)
    }

    function showRenameBookDialog(context, bookId, title) {
        return root.showManageDialog(context, bookId, title, 0)
    }

    function showDeleteBookDialog(context, bookId, title) {
        return root.showManageDialog(context, bookId, title, 1)
    }

    // mode: 0 rename, 1 unbind (CustomBookManageModel.Mode)
    function showManageDialog(context, bookId, title, mode) {
        return Modal.openModal(root.panel(), context, {
            builderUrl: root.dialogUrl,
            contentProperties: { bookId: bookId, title: title, mode: mode },
            // Only the dialog's own buttons and Escape close it.
            closePolicy: Popup.CloseOnEscape
        }).then(value => value === true ? true : undefined)
    }

    function panel() {
        if (!root.modalComponent) {
            // Owned by this singleton, so the garbage collector leaves it alone.
            root.modalComponent = Qt.createComponent("qrc:/Velmora/core/presentation/widgets/PlatformModal.qml",
                                                     Component.PreferSynchronous, root)
        }
        return root.modalComponent
    }

    property Component modalComponent: null
}
