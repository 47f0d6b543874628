pragma Singleton
import QtQuick
import "../../../core/presentation/widgets/open_modal.js" as Modal
// No "import Velmora": a QML singleton importing its own module makes it load
// the module's other QML singletons, which import it back.

// Opening the meaning editor. Each function takes the calling item as context
// and answers a Promise.
//
//   showAddMeaningSaveSheet(context, photo, initialMood = "") → bool
//     photo: a newPhotoData (a photo that may have no row yet). true only
//     when the memory was saved; false when closed without saving.
//   showAddMeaningAppendSheet(context, photoId, source) → addMeaningResult {photoId, meaningId, message} or undefined
//     source: the stored photo's appPhotoSource (PhotoValues.source), its
//     rotation in clockwise degrees as stored.
//   showAddMeaningEditorSheet(context, properties) → what the editor closed with
QtObject {
    id: root

    function showAddMeaningSaveSheet(context, photo, initialMood) {
        return root.showAddMeaningEditorSheet(context, {
            append: false,
            photo: photo,
            initialMood: initialMood ?? ""
        }).then(value => value === true)
    }

    function showAddMeaningAppendSheet(context, photoId, source) {
        return root.showAddMeaningEditorSheet(context, {
            append: true,
            photoId: photoId,
            source: source
        }).then(value => (value && typeof value === "object" && value.meaningId !== undefined) ? value : undefined)
    }

    // At most 90 % of the window's width and 85 % of its height, in the same
    // modal panel that AppModals.showPlatformModal builds.
    function showAddMeaningEditorSheet(context, properties) {
        if (!root.modalComponent) {
            // Owned by this singleton, so the garbage collector leaves it alone.
            root.modalComponent = Qt.createComponent("qrc:/Velmora/core/presentation/widgets/PlatformModal.qml",
                                                     Component.PreferSynchronous, root)
        }
        const win = context && context.Window ? context.Window.window : null
        const constraints = () => ({
            minWidth: 0, maxWidth: (win ? win.width : 1200) * 0.9,
            minHeight: 0, maxHeight: (win ? win.height : 800) * 0.85
        })
        return Modal.openModal(root.modalComponent, context, {
            builderUrl: "qrc:/Velmora/features/add_meaning/presentation/AddMeaningEditorHost.qml",
            contentProperties: { editorProperties: properties },
            barrierColor: "#59000000",
            desktopConstraints: constraints()
        }, modal => {
            // The panel follows the window while it is open.
            modal.desktopConstraints = Qt.binding(constraints)
        })
    }

    property Component modalComponent: null
}
