import QtQuick
import Velmora

// One meaning editor in its panel. The save editor (append false) writes the
// first memory of `photo` and closes with true; the append editor adds a
// meaning to the stored photo `photoId` and closes with
// {photoId, meaningId, message}. Closed without saving: false / undefined.
AddMeaningEditorSheetShell {
    id: root
    objectName: "addMeaningEditor"

    property bool append: false
    // Save editor: {assetId, localPath, takenAt, title, width, height}.
    property var photo: ({})
    property string initialMood: ""
    // Append editor: the stored photo.
    property real photoId: 0
    property string assetId: ""
    property string localPath: ""
    property int photoWidth: 0
    property int photoHeight: 0
    property int rotation: 0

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
        onSaved: result => root.finish(result)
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
            assetId: root.append ? root.assetId : (root.photo.assetId ?? "")
            localPath: root.append ? root.localPath : (root.photo.localPath ?? "")
            photoWidth: root.append ? root.photoWidth : (root.photo.width ?? 0)
            photoHeight: root.append ? root.photoHeight : (root.photo.height ?? 0)
            rotation: root.append ? root.rotation : 0
        }
    }
}
