pragma Singleton
import QtQuick
import QtQuick.Controls
import "../../../core/presentation/widgets/open_modal.js" as Modal
// No "import Velmora": a QML singleton importing its own module makes it load
// the module's other QML singletons, which import it back.

// Panels of an open book. Each function takes the calling item as context and
// answers a Promise.
//
//   showStickyColorSheet(context, currentColor) → the chosen ARGB number, or
//     undefined when the sheet was closed without a choice.
QtObject {
    id: root

    readonly property string stickyUrl: "qrc:/Velmora/features/memory_detail/presentation/StickyColorSheet.qml"

    function showStickyColorSheet(context, currentColor) {
        return Modal.openModal(root.panel(), context, {
            builderUrl: root.stickyUrl,
            contentProperties: { currentColor: currentColor },
            showDesktopCloseButton: true
        }).then(value => typeof value === "number" ? value : undefined)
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
