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
        return PhotoValues.localFile("/no/such/folder/photo-" + photoCounter + ".jpg", 400, 300)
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
        AddMeaningSheets.showAddMeaningAppendSheet(testCase, photoId, PhotoValues.source("", localPath, width, height))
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
        resizeWindow(1200, 800)
    }

    function resizeWindow(width, height) {
        const win = testCase.Window.window
        win.width = width
        win.height = height
        AppDimensions.windowWidth = width
    }

    function field() { return editor().form.textField }

    // Text put in at the cursor as typing does, the last characters with real key presses.
    function write(text) {
        const area = textArea()
        area.insert(area.cursorPosition, text.slice(0, -3))
        type(text.slice(-3))
    }

    // Every line of the words between the box's top and bottom edges.
    function verifyCursorInSight() {
        const flick = field().flickable
        const cursor = textArea().cursorRectangle
        verify(cursor.y - flick.contentY >= -0.5, "cursor above the box")
        verify(cursor.y + cursor.height - flick.contentY <= flick.height + 0.5, "cursor below the box")
    }

    // A sentence that wraps is in sight while it is written: the box grows
    // by laid-out lines, not only by line breaks, and shows them all.
    function test_wrappedLinesGrowTheFieldAndStayInSight() {
        openSave()
        tryVerify(() => textArea().activeFocus)
        const f = field()
        const box = findChild(editor(), "addMeaningTextBox")
        write("the sea was calm and the wind smelled of salt all day")
        verify(!editor().model.draft.diaryMode)
        verify(textArea().lineCount >= 2, "wraps: " + textArea().lineCount)
        tryVerify(() => Math.abs(box.height - (f.lineSpacing * textArea().lineCount + 27)) < 0.5)
        tryCompare(f.flickable, "contentY", 0)
        // The end of the text is inside the box, and so is its start.
        const end = textArea().positionToRectangle(textArea().length)
        verify(end.y + end.height <= f.flickable.height + 0.5)
        verifyCursorInSight()
    }

    // Beyond the room it has the box stops growing and the words scroll with the cursor.
    function test_longWordsFillTheRoomThenScrollWithTheCursor() {
        openSave()
        tryVerify(() => textArea().activeFocus)
        const f = field()
        const box = findChild(editor(), "addMeaningTextBox")
        write("the sea was calm and the wind smelled of salt all day long ".repeat(12))
        tryVerify(() => Math.abs(box.height - f.fullHeight) < 0.5)
        verify(box.y + box.height <= f.height + 0.5)
        verify(f.flickable.contentHeight > f.flickable.height)
        tryVerify(() => f.flickable.contentY > 0)
        verifyCursorInSight()
        // Back to the start with the keyboard: the cursor is followed there too.
        keyClick(Qt.Key_Home, Qt.ControlModifier)
        tryVerify(() => f.flickable.contentY < f.lineSpacing)
        verifyCursorInSight()
    }

    // Each ruled line lies on the foot of a text line, however far the page
    // runs and whatever the lines hold, and is drawn: none is lost between
    // pixel rows.
    function test_everyRuledLineIsDrawnUnderItsTextLine() {
        const e = openSave()
        tryVerify(() => textArea().activeFocus)
        const f = field()
        const box = findChild(e, "addMeaningTextBox")
        textArea().text = "a\n"
        verify(e.model.draft.diaryMode)
        tryVerify(() => Math.abs(box.height - f.fullHeight) < 0.5)
        tryVerify(() => findChild(e, "addMeaningRuledLines").opacity === 1)
        // As many lines as the page holds; Latin and Japanese lines alternate,
        // and their faces differ in height.
        const lines = []
        const count = Math.floor((f.fullHeight - 24) / f.lineSpacing)
        for (let i = 0; i < count; ++i)
            lines.push(i % 2 ? "あ" : "a")
        textArea().text = lines.join("\n")
        tryCompare(f.flickable, "contentY", 0)
        const ruled = []
        const ruling = findChild(e, "addMeaningRuledLines")
        for (let i = 0; i < ruling.children.length; ++i) {
            const line = ruling.children[i]
            if (line.objectName === "addMeaningRuledLine" && line.visible)
                ruled.push(line)
        }
        ruled.sort((a, b) => a.y - b.y)
        // Every line from the first text line's foot down to 20 above the bottom.
        const expected = Math.ceil((box.height - 20 - (f.lineSpacing + 12)) / f.lineSpacing)
        verify(expected >= 5)
        compare(ruled.length, expected)
        // The text lines are one step apart each, whatever they hold, so the
        // rules at whole steps below the first line's top (12) meet them all.
        verify(Math.abs(textArea().contentHeight - count * f.lineSpacing) < 1,
               textArea().contentHeight + " for " + count + " lines of " + f.lineSpacing)
        for (let k = 0; k + 2 < count; ++k) {
            // Lines k and k + 2 hold the same script ("a\n" and "あ\n" are two characters each).
            const step = textArea().positionToRectangle(2 * (k + 2)).y - textArea().positionToRectangle(2 * k).y
            verify(Math.abs(step - 2 * f.lineSpacing) < 0.5, "lines " + k + " and " + (k + 2) + " are " + step + " apart")
        }
        const image = grabImage(box)
        const paper = Qt.color("#FFF9F0")
        for (let k = 0; k < ruled.length; ++k) {
            verify(Math.abs(ruled[k].y - (12 + (k + 1) * f.lineSpacing)) < 0.01)
            verify(ruled[k].height >= 1)
            let inked = false
            for (const row of [Math.floor(ruled[k].y), Math.ceil(ruled[k].y)]) {
                const c = image.pixel(box.width / 2, row)
                if (Math.abs(c.r - paper.r) + Math.abs(c.g - paper.g) + Math.abs(c.b - paper.b) > 0.02)
                    inked = true
            }
            verify(inked, "rule " + k + " not drawn at " + ruled[k].y)
        }
    }

    // A window resized across the narrow boundary re-lays the open editor:
    // the panel keeps to 90 % of the window and the words take the new size.
    function test_panelFollowsTheWindowAcrossTheNarrowBoundary() {
        const e = openSave()
        write("asa\nyuu")
        const box = findChild(e, "addMeaningTextBox")
        compare(e.modal.width, 1200 * 0.9)
        compare(textArea().font.pixelSize, 25)
        resizeWindow(799, 800)
        tryCompare(e.modal, "width", 799 * 0.9)
        compare(textArea().font.pixelSize, 15)
        tryVerify(() => Math.abs(box.height - field().fullHeight) < 0.5)
        verify(box.x + box.width <= field().width + 0.5)
        verify(e.form.textField.mapToItem(e.form, 0, 0).x + field().width <= e.form.width)
        resizeWindow(1200, 700)
        tryCompare(e.modal, "width", 1200 * 0.9)
        tryCompare(e.modal, "height", 700 * 0.85)
        compare(textArea().font.pixelSize, 25)
        tryVerify(() => Math.abs(box.height - field().fullHeight) < 0.5)
    }

    // The stamp's seat pushes the words down: the box is cut to its room at
    // once and never reaches under the save button, not even for a frame.
    function test_stampNeverPushesTheWordsUnderTheSaveButton_data() {
        return [
            { tag: "1200x800 diary", width: 1200, height: 800, text: "umi\nsora" },
            { tag: "1200x500 one line", width: 1200, height: 500, text: "umi" },
            { tag: "799x500 diary", width: 799, height: 500, text: "umi\nsora" },
        ]
    }
    function test_stampNeverPushesTheWordsUnderTheSaveButton(data) {
        resizeWindow(data.width, data.height)
        const e = openSave()
        write(data.text)
        const box = findChild(e, "addMeaningTextBox")
        const save = findChild(e, "addMeaningSaveButton")
        wait(900) // the box has settled
        mouseClick(findChild(e, "moodChip-nostalgic"))
        let worst = -Infinity
        for (let i = 0; i < 30; ++i) {
            const bottom = box.mapToItem(e.form, 0, box.height).y
            const top = save.mapToItem(e.form, 0, 0).y
            worst = Math.max(worst, bottom - (top - 16))
            wait(40)
        }
        verify(findChild(e, "addMeaningStampSeat").height > 0)
        verify(worst <= 0.5, "the box reached " + worst + " below its room")
        verify(box.height >= field().oneLineHeight - 0.5)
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
