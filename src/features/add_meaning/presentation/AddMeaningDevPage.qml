pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora

// Developer page for the meaning editor, until the session and detail screens
// open it: writes a memory for a photo file and appends to a stored one.
// Query: path, width, height (the photo), photoId (to append to),
// kind ("save" or "append") and state ("empty", "diary", "mood", "saving",
// "error", "tooLong", "wrap", "wrapMood") open the editor at once in that state.
Page {
    id: root
    objectName: "addMeaningDevPage"

    property var route: ({})
    readonly property var query: route.query ?? {}
    property string lastResult: ""

    background: Rectangle { color: Theme.pageBackground }
    header: RouteAppBar { title: AddMeaningTexts.devTitle }

    function photo() {
        return PhotoValues.localFile(root.query.path ?? "", parseInt(root.query.width ?? "0"),
                                         parseInt(root.query.height ?? "0"))
    }

    function openSave() {
        AddMeaningSheets.showAddMeaningSaveSheet(root, root.photo(), "").then(saved => {
            root.lastResult = "saved: " + saved
        })
    }

    function openAppend(photoId) {
        const p = root.photo()
        AddMeaningSheets.showAddMeaningAppendSheet(root, photoId, PhotoValues.sourceOf(p)).then(result => {
            root.lastResult = result ? result.message + " (" + result.meaningId + ")" : "closed"
        })
    }

    function findEditor(item) {
        if (!item)
            return null
        if (item.objectName === "addMeaningEditor")
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = root.findEditor(item.children[i])
            if (found)
                return found
        }
        return null
    }

    function applyState(state) {
        const editor = root.findEditor(root.Window.window ? root.Window.window.contentItem : null)
        if (!editor || !editor.modal || !editor.modal.opened) {
            stateTimer.restart()
            return
        }
        const area = editor.form.textField.textArea
        if (state === "diary" || state === "saving" || state === "error")
            area.text = AddMeaningTexts.devDiarySample
        if (state === "wrap" || state === "wrapMood")
            area.insert(0, AddMeaningTexts.devWrapSample)
        if (state === "mood" || state === "saving" || state === "wrapMood")
            editor.form.chooseMood("nostalgic")
        if (state === "saving")
            editor.form.saving = true
        if (state === "tooLong") {
            area.text = AddMeaningTexts.devOverlongSample
            editor.model.requestSave()
        }
        if (state === "error")
            editor.model.requestSave()
    }

    Timer {
        id: stateTimer
        interval: 100
        onTriggered: root.applyState(root.query.state ?? "empty")
    }

    Component.onCompleted: {
        if (root.query.kind === "save") {
            root.openSave()
            stateTimer.start()
        } else if (root.query.kind === "append") {
            root.openAppend(parseInt(root.query.photoId ?? "1"))
            stateTimer.start()
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 16

        Text {
            text: root.query.path ? root.query.path : AddMeaningTexts.devNoPath
            font: AppFonts.body(13)
            color: Theme.captionText
        }
        AppButton {
            text: AddMeaningTexts.devNewMemory
            onClicked: root.openSave()
        }
        Row {
            spacing: 16
            AddMeaningStickyNoteButton { onActivated: root.openAppend(parseInt(root.query.photoId ?? "1")) }
            AddMeaningContinueLine { onActivated: root.openAppend(parseInt(root.query.photoId ?? "1")) }
            AddMeaningCardButton { onActivated: root.openAppend(parseInt(root.query.photoId ?? "1")) }
        }
        Text {
            objectName: "addMeaningDevResult"
            text: root.lastResult
            font: AppFonts.body(14)
            color: Theme.brownText
        }
    }
}
