import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "QuilloScreens"
    width: 1200
    height: 800
    visible: true
    when: windowShown

    Component {
        id: allDone
        QuilloAllDoneView {
            width: 1200
            height: 800
            property int backs: 0
            onBack: backs++
        }
    }
    Component {
        id: placeholder
        ScanningPlaceholder {
            width: 1200
            height: 800
            property int cancels: 0
            onCancel: cancels++
        }
    }

    // The title, the return and its timing come from the session controller
    // (tested in C++); the view shows them and reports its back button.
    function test_showsTitleAndNoticeAndReportsBack() {
        const view = createTemporaryObject(allDone, testCase, { title: "この月は綴り終えました" })
        compare(findChild(view, "allDoneTitle").text, "この月は綴り終えました")
        verify(!findChild(view, "allDoneNotice").visible)
        view.notice = "この月の写真が見つかりませんでした。フォルダの場所が変わったのかもしれません。"
        verify(findChild(view, "allDoneNotice").visible)
        mouseClick(findChild(view, "allDoneBack"))
        compare(view.backs, 1)
    }

    // Dark pixels of the chip left of its message, where the spinner turns.
    function inkBeforeMessage(view) {
        const chip = findChild(view, "scanningChip")
        const message = findChild(view, "scanningMessage")
        tryVerify(() => chip.opacity === 1)
        const image = grabImage(chip)
        const left = message.mapToItem(chip, 0, 0).x
        let ink = 0
        for (let x = 2; x < left - 1; ++x) {
            for (let y = 2; y < chip.height - 2; ++y) {
                const c = image.pixel(x, y)
                if ((c.r + c.g + c.b) / 3 < 0.7)
                    ++ink
            }
        }
        return ink
    }

    // "Preparing" shows a turning ring before its message; counting has none.
    function test_preparingChipShowsItsSpinner() {
        const preparing = createTemporaryObject(placeholder, testCase, { message: "記憶を見せる準備をしています", spinner: true })
        const ring = findChild(preparing, "scanningSpinner")
        verify(ring !== null && ring.visible)
        verify(ring.width >= 12 && ring.height >= 12)
        verify(inkBeforeMessage(preparing) >= 20)
        preparing.visible = false
        const counting = createTemporaryObject(placeholder, testCase, { message: "12枚見つけました" })
        compare(inkBeforeMessage(counting), 0)
    }

    function test_placeholderCancelsWithEscapeOnlyWhenCancellable() {
        const view = createTemporaryObject(placeholder, testCase, { message: "12枚見つけました" })
        keyClick(Qt.Key_Escape)
        compare(view.cancels, 0)
        verify(!findChild(view, "scanningCancel").visible)
        view.cancellable = true
        view.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        compare(view.cancels, 1)
        compare(findChild(view, "scanningMessage").text, "12枚見つけました")
    }
}
