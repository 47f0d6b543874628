import QtQuick
import Velmora

// One meaning editor in its panel. The save editor (append false) writes the
// first memory of `photo` and closes with true; the append editor adds a
// meaning to the stored photo `photoId` and closes with its addMeaningResult
// {photoId, meaningId, message}. Closed without saving: false / undefined.
AddMeaningEditorSheetShell {
    id: root
    objectName: "addMeaningEditor"

    property bool append: false
    // Save editor: the photo, which may have no row yet.
    property newPhotoData photo
    property string initialMood: ""
    // Append editor: the stored photo.
    property real photoId: 0
    property appPhotoSource source

    readonly property alias model: editorModel
    readonly property alias form: form

    // As large as the modal allows.
    implicitWidth: 100000
    implicitHeight: 100000
    closedValue: root.append ? undefined : false
    hasBody: editorModel.draft.hasBody
    saving: editorModel.saving

    AddMeaningEditorModel {
        id: editorModel
        append: root.append
        photo: root.photo
        photoId: root.photoId
        initialMood: root.initialMood
        onSavedMemory: root.finish(true)
        onSavedMeaning: result => root.finish(result)
        onSaveFailed: message => AppFeedback.showErrorSnackBar(message)
    }

    Connections {
        target: root.modal
        ignoreUnknownSignals: true
        function onOpened() { form.textField.focusField() }
    }

    AddMeaningSubmitShortcuts {
        id: shortcuts
        anchors.fill: parent
        saving: editorModel.saving
        onSave: editorModel.requestSave()

        AddMeaningFormBody {
            id: form
            anchors.fill: parent
            draft: editorModel.draft
            saving: editorModel.saving
            keyHandler: event => shortcuts.handleKey(event)
            onSaveRequested: editorModel.requestSave()
            append: root.append
            source: root.append ? root.source : PhotoValues.sourceOf(root.photo)
        }
    }
}
