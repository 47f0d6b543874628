import QtQuick
import QtTest
import Velmora
import VelmoraTest

TestCase {
    id: testCase
    name: "ModeSelect"
    width: 1200
    height: 800
    when: windowShown
    visible: true

    Component {
        id: rootComponent
        AppRoot {
            width: testCase.width
            height: testCase.height
        }
    }

    function openModeSelect() {
        const root = createTemporaryObject(rootComponent, testCase)
        tryVerify(() => findChild(root, "routerLoader").active)
        Router.go("/")
        Router.push("/quillo")
        tryVerify(() => findChild(root, "quilloModeSelectPage") !== null)
        const page = findChild(root, "quilloModeSelectPage")
        tryVerify(() => findChild(page, "modeCardFolder").visible)
        // Clicks reach the page once the push transition is over.
        tryVerify(() => !findChild(root, "routerView").busy, 10000)
        return page
    }

    function cleanup() {
        TestPlatform.setFolderAnswer("")
        TestPlatform.clearCalls()
    }

    function test_cardsAppearWithTheirTexts() {
        const page = openModeSelect()
        const folder = findChild(page, "modeCardFolder")
        tryCompare(folder, "opacity", 1)
        compare(folder.title, "フォルダを選択")
        compare(findChild(page, "modeCardFile").subtitle, "1枚ずつ選ぶ")
        compare(findChild(page, "modeCardPassed").title, "また今度にした写真")
    }

    function test_cancelledFolderPickKeepsTheCardsEnabled() {
        const page = openModeSelect()
        const folder = findChild(page, "modeCardFolder")
        tryCompare(folder, "opacity", 1)
        mouseClick(folder)
        tryVerify(() => TestPlatform.calls().indexOf("picker.folder") >= 0)
        tryVerify(() => folder.enabled)
        verify(findChild(page, "modeCardFile").enabled)
        compare(Router.currentLocation, "/quillo")
    }

    function test_chosenFolderStartsTheSessionWithItAsExtra() {
        const page = openModeSelect()
        const folder = findChild(page, "modeCardFolder")
        tryCompare(folder, "opacity", 1)
        TestPlatform.setFolderAnswer(TestPlatform.tempPath())
        mouseClick(folder)
        tryCompare(Router, "currentLocation", "/quillo/auto?mode=auto")
        compare(Router.top().extra, TestPlatform.tempPath())
        verify(TestPlatform.calls().indexOf("grant.create " + TestPlatform.tempPath()) >= 0)
    }

    function test_fileCardOpensThePickerAndPassedCardTheShelf() {
        let page = openModeSelect()
        let card = findChild(page, "modeCardFile")
        tryCompare(card, "opacity", 1)
        mouseClick(card)
        // The picker page opens the file picker at once; cancelled, it closes again.
        tryVerify(() => TestPlatform.calls().indexOf("picker.file") >= 0)
        tryCompare(Router, "currentLocation", "/quillo")

        page = openModeSelect()
        card = findChild(page, "modeCardPassed")
        tryCompare(card, "opacity", 1)
        mouseClick(card)
        tryCompare(Router, "currentLocation", "/quillo/passed-bookshelf")
    }
}
