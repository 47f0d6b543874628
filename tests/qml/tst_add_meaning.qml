import QtQuick
import QtQuick.Controls
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "AddMeaning"
    width: 1200
    height: 800
    visible: true
    when: windowShown

    property var answer: "pending"
    property int photoCounter: 0

    function newPhoto() {
        photoCounter++
        return { assetId: null, localPath: "/no/such/folder/photo-" + photoCounter + ".jpg",
                 title: "photo.jpg", width: 400, height: 300 }
    }

    function root() { return testCase.Window.window.contentItem }
    function editor() { return findChild(root(), "addMeaningEditor") }
    function textArea() { return findChild(editor(), "addMeaningTextArea") }

    function openSave(mood) {
        answer = "pending"
        AddMeaningSheets.showAddMeaningSaveSheet(testCase, newPhoto(), mood ?? "").then(v => { testCase.answer = v })
        tryVerify(() => editor() !== null && editor().modal !== null && editor().modal.opened)
        tryVerify(() => findChild(editor(), "moodChip-tired").x > 0) // chips laid out
        return editor()
    }

    function openAppend(photoId, localPath, width, height) {
        answer = "pending"
        AddMeaningSheets.showAddMeaningAppendSheet(testCase, photoId, "", localPath, width, height, 0)
            .then(v => { testCase.answer = v })
        tryVerify(() => editor() !== null && editor().modal !== null && editor().modal.opened)
        tryVerify(() => findChild(editor(), "moodChip-tired").x > 0) // chips laid out
        return editor()
    }

    function type(text) {
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function cleanup() {
        const e = editor()
        if (e && e.modal)
            e.modal.closeWith(undefined)
        tryVerify(() => editor() === null)
        TopNotification.dismiss()
    }

    SignalSpy { id: started; signalName: "saveStarted" }

    function test_fieldHasFocusAndTheSaveChordSavesOnce() {
        const e = openSave()
        tryVerify(() => textArea().activeFocus)
        type("umi")
        started.target = e.model
        started.clear()
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        keyClick(Qt.Key_Enter, Qt.ControlModifier)
        tryVerify(() => answer === true)
        compare(started.count, 1)
    }

    function test_plainEnterBreaksTheLineAndTurnsTheFieldIntoADiary() {
        const e = openSave()
        tryVerify(() => textArea().activeFocus)
        const box = findChild(e, "addMeaningTextBox")
        const oneLine = box.height
        type("a")
        keyClick(Qt.Key_Return)
        compare(textArea().text, "a\n")
        verify(e.model.draft.diaryMode)
        tryVerify(() => box.height > oneLine * 3)
        tryVerify(() => findChild(e, "addMeaningRuledLines").opacity === 1)
        keyClick(Qt.Key_Backspace)
        compare(textArea().text, "a")
        verify(e.model.draft.diaryMode)
        compare(answer, "pending")
    }

    function test_clickOutsideWithTextAsksAndKeepWritingKeepsIt() {
        const e = openSave()
        type("yuuhi")
        mouseClick(root(), 10, 400)
        const dialog = findChild(root(), "addMeaningDiscardDialog")
        tryVerify(() => dialog.opened)
        mouseClick(findChild(dialog.contentItem, "addMeaningKeepWriting"))
        tryVerify(() => !dialog.visible)
        verify(editor() !== null)
        compare(textArea().text, "yuuhi")
        compare(answer, "pending")

        // Escape asks too; "閉じる" ends the save editor with false.
        keyClick(Qt.Key_Escape)
        tryVerify(() => dialog.opened)
        mouseClick(findChild(dialog.contentItem, "addMeaningDiscard"))
        tryVerify(() => answer === false)
    }

    function test_moodAloneClosesAtOnceAndAnswersFalse() {
        const e = openSave()
        mouseClick(findChild(e, "moodChip-happy"))
        compare(e.model.draft.selectedMood, "happy")
        mouseClick(findChild(e, "addMeaningCloseButton"))
        tryVerify(() => answer === false)
        verify(findChild(root(), "addMeaningDiscardDialog") === null || !findChild(root(), "addMeaningDiscardDialog").visible)
    }

    function test_emptyEditorClosesOnEscapeAndOutsideClick() {
        openSave()
        keyClick(Qt.Key_Escape)
        tryVerify(() => answer === false)
        tryVerify(() => editor() === null)
        openAppend(1, "/no/such/file.jpg", 0, 0)
        mouseClick(root(), 10, 400)
        tryVerify(() => answer === undefined)
        tryVerify(() => editor() === null)
    }

    function test_deselectingTheChosenChipRemovesTheStamp() {
        const e = openSave()
        const chip = findChild(e, "moodChip-nostalgic")
        const stamp = findChild(e, "addMeaningStamp")
        mouseClick(chip)
        tryVerify(() => stamp.visible && stamp.motion.drawn)
        verify(findChild(e, "addMeaningStampSeat").height > 8)
        mouseClick(chip)
        compare(e.model.draft.selectedMood, "")
        tryVerify(() => !stamp.visible && !stamp.motion.drawn)
        compare(findChild(e, "addMeaningStampSeat").height, 0)
    }

    function test_initialMoodIsSelectedAndSavedWithoutWords() {
        const e = openSave("calm")
        compare(e.model.draft.selectedMood, "calm")
        mouseClick(findChild(e, "addMeaningSaveButton"))
        tryVerify(() => answer === true)
    }

    function test_emptyInputShowsTheMessageAndKeepsTheEditor() {
        const e = openSave()
        type("   ")
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        tryVerify(() => TopNotification.shown)
        compare(TopNotification.message, "気持ちか言葉を入れてください")
        verify(editor() !== null)
        compare(answer, "pending")
    }

    function test_appendEditorWithoutSizeOrFileIsFourThree() {
        const e = openAppend(12345, "/no/such/file.jpg", 0, 0)
        const preview = findChild(e, "addMeaningPhotoPreview")
        tryVerify(() => Math.abs(preview.aspectRatio - 4 / 3) < 1e-6)
        verify(!findChild(e, "addMeaningBlankPhoto").visible)
        e.modal.closeWith(undefined)
        tryVerify(() => editor() === null)
        const blank = openAppend(12345, "", 0, 0)
        verify(findChild(blank, "addMeaningBlankPhoto").visible)
    }

    function test_appendToAMissingPhotoReportsTheFailureAndKeepsTheWords() {
        const e = openAppend(987654, "/no/such/file.jpg", 300, 200)
        type("tsuzuki")
        mouseClick(findChild(e, "addMeaningSaveButton"))
        tryVerify(() => TopNotification.shown)
        compare(TopNotification.message, "記憶の保存に失敗しました。もう一度お試しください。")
        compare(textArea().text, "tsuzuki")
        compare(answer, "pending")
    }

    Component {
        id: entryPoints
        Row {
            property int opened: 0
            spacing: 20
            AddMeaningStickyNoteButton { onActivated: parent.opened++ }
            AddMeaningContinueLine { onActivated: parent.opened++ }
            AddMeaningCardButton { onActivated: parent.opened++ }
        }
    }

    function test_eachEntryPointOpensAndTheTwoLayoutsAreHelpTargets() {
        const row = createTemporaryObject(entryPoints, testCase)
        for (const name of ["addMeaningStickyNote", "addMeaningContinueLine", "addMeaningCardButton"])
            mouseClick(findChild(row, name))
        compare(row.opened, 3)
        verify(HelpHighlightRegistry.resolve("memoryDetailContinueButton") !== null)
    }
}
