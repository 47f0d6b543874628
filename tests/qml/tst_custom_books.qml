import QtQuick
import QtQuick.Controls
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "CustomBooks"
    width: 1200
    height: 800
    visible: true
    when: windowShown

    property var answer: "pending"

    function root() { return testCase.Window.window.contentItem }
    function dialog() { return findChild(root(), "customBookManageDialog") }

    function openDialog(rename, bookId, title) {
        answer = "pending"
        const shown = rename ? CustomBookSheets.showRenameBookDialog(testCase, bookId, title)
                             : CustomBookSheets.showDeleteBookDialog(testCase, bookId, title)
        shown.then(v => { testCase.answer = v })
        tryVerify(() => dialog() !== null && dialog().modal !== null && dialog().modal.opened)
        return dialog()
    }

    function cleanup() {
        const d = dialog()
        if (d && d.modal)
            d.modal.closeWith(undefined)
        tryVerify(() => dialog() === null)
    }

    Component {
        id: tagComponent
        CustomBookTitleTag {}
    }

    function test_renameNeedsATitleAndShowsAFailure() {
        // No book 987654 in this store: the rename fails.
        const d = openDialog(true, 987654, "旅")
        const field = findChild(d, "manageDialogField")
        const confirm = findChild(d, "manageDialogConfirm")
        compare(findChild(d, "manageDialogTitle").text, "名前を変える")
        compare(field.text, "旅")
        verify(confirm.enabled)

        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Space)
        compare(field.text, "  ")
        verify(!confirm.enabled, "a blank title cannot be saved")

        field.selectAll()
        keyClick(Qt.Key_A)
        tryVerify(() => confirm.enabled)
        // A press outside leaves the dialog open.
        mouseClick(root(), 10, 10)
        wait(50)
        verify(d.modal.opened)

        mouseClick(confirm)
        const failure = findChild(d, "manageDialogFailure")
        tryVerify(() => failure.visible)
        compare(failure.text, "本の変更を保存できませんでした。もう一度お試しください。")
        verify(d.modal.opened)
        verify(confirm.enabled, "the user can try again")
        verify(findChild(d, "manageDialogCancel").enabled)

        mouseClick(findChild(d, "manageDialogCancel"))
        tryVerify(() => testCase.answer === undefined)
    }

    function test_deleteModeNamesTheBook() {
        const d = openDialog(false, 987654, "夏の旅")
        compare(findChild(d, "manageDialogTitle").text, "本をほどく")
        compare(findChild(d, "manageDialogMessage").text, "「夏の旅」をほどきます。\n写真と綴りは、そのまま残ります。")
        verify(!findChild(d, "manageDialogField").visible)
        verify(findChild(d, "manageDialogConfirm").enabled)
    }

    function test_tagTurnsBracketsAndShiftsStops() {
        const tag = createTemporaryObject(tagComponent, testCase, { title: "「旅。", fontSize: 12 })
        verify(tag)
        tryVerify(() => findChild(tag, "titleTagGlyph2") !== null)
        const kinds = [CustomBookTitleTagLayout.Turned, CustomBookTitleTagLayout.Upright, CustomBookTitleTagLayout.Shifted]
        for (let i = 0; i < 3; ++i)
            compare(findChild(tag, "titleTagGlyph" + i).kind, kinds[i], "glyph " + i)
        const bracket = findChild(tag, "titleTagGlyph0").children[0]
        compare(bracket.rotation, 90)
        const stop = findChild(tag, "titleTagGlyph2").children[0]
        const cell = tag.cell
        fuzzyCompare(stop.x + stop.width / 2, cell / 2 + 0.32 * cell, 0.5)
        fuzzyCompare(stop.y + stop.height / 2, cell / 2 - 0.32 * cell, 0.5)
        compare(findChild(tag, "titleTagGlyph1").children[0].rotation, 0)
        // Short titles still stand on eight cells; the cell fits 1.25 × the font.
        verify(cell >= 1.25 * 12)
        compare(tag.implicitWidth, cell + 16)
        compare(tag.implicitHeight, 4 + 8 + 8 * cell + 12)
    }
}
