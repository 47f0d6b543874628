import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "Presentation"
    width: 800
    height: 600
    // Test cases are hidden by default; these tests click and look at what is on screen.
    visible: true
    when: windowShown

    // As the app has it: a modal panel and, above it, the notification layer,
    // both on the overlay.
    Component {
        id: panelUnderNotification
        Item {
            id: sceneRoot
            anchors.fill: parent
            property int clicks: 0
            readonly property Popup panel: panel
            Popup {
                id: panel
                parent: T.Overlay.overlay
                modal: true
                x: 300; y: 230; width: 200; height: 140
                Button {
                    objectName: "below"
                    anchors.fill: parent
                    text: "below"
                    onClicked: sceneRoot.clicks++
                }
            }
            NotificationLayer {
                parent: T.Overlay.overlay
                anchors.fill: parent
                z: 1000
            }
        }
    }

    Component {
        id: iconButton
        AppIconButton { x: 100; y: 100; iconName: "close"; toolTip: "閉じる" }
    }

    Component {
        id: buttonUnderNotification
        Item {
            anchors.fill: parent
            property int clicks: 0
            Button {
                objectName: "below"
                x: 350; y: 280; width: 100; height: 40
                text: "below"
                onClicked: parent.clicks++
            }
            NotificationLayer { anchors.fill: parent }
        }
    }

    Component {
        id: highlightScene
        Item {
            anchors.fill: parent
            property int clicks: 0
            HelpHighlightable {
                objectName: "marked"
                target: "homeBookshelfButton"
                x: 100; y: 100; width: 120; height: 40
                MouseArea {
                    anchors.fill: parent
                    onClicked: parent.parent.parent.clicks++
                }
            }
        }
    }

    Component {
        id: modalContent
        Rectangle {
            property var modal: null
            implicitWidth: 300
            implicitHeight: 2000 // taller than the window
            color: "lightyellow"
        }
    }

    Component {
        id: missingView
        MissingPhotoView {}
    }

    // A screen with keys and a button that opens a modal.
    Component {
        id: keyedScreen
        FocusScope {
            id: screen
            width: 800
            height: 600
            property int spaces: 0
            property var answer: "pending"
            Keys.onSpacePressed: spaces++
            AppButton {
                objectName: "opener"
                x: 600; y: 500
                text: "開く"
                onClicked: {
                    screen.answer = "pending"
                    AppModals.showPlatformModal(modalContent, screen, { showDesktopCloseButton: true })
                        .then(r => { screen.answer = r })
                }
            }
        }
    }

    function cleanup() {
        TopNotification.dismiss()
    }

    function test_clickReachesTheButtonBelowANotification_data() {
        return [
            { tag: "screen", scene: buttonUnderNotification },
            { tag: "modal panel", scene: panelUnderNotification },
        ]
    }

    function test_clickReachesTheButtonBelowANotification(data) {
        const scene = createTemporaryObject(data.scene, testCase)
        if (scene.panel) {
            scene.panel.open()
            tryVerify(() => scene.panel.opened)
        }
        AppFeedback.showSuccessSnackBar("保存しました保存しました保存しました")
        tryVerify(() => findChild(T.Overlay.overlay, "notificationBubble") !== null
                  || findChild(scene, "notificationBubble") !== null)
        const b = findChild(T.Overlay.overlay, "notificationBubble") ?? findChild(scene, "notificationBubble")
        // The bubble sits over the button.
        const p = b.mapToItem(scene, b.width / 2, b.height / 2)
        verify(Math.abs(p.x - 400) < b.width / 2 && Math.abs(p.y - 300) < b.height / 2)
        mouseClick(scene, 400, 300)
        compare(scene.clicks, 1)
    }

    // The tip waits for a rest of the pointer, and a press puts it away
    // until the pointer comes back: what the button opened covers it.
    function test_iconButtonTipGoesWithAPress() {
        const button = createTemporaryObject(iconButton, testCase)
        mouseMove(button, 10, 10)
        tryVerify(() => button.ToolTip.visible)
        mousePress(button, 10, 10)
        verify(!button.ToolTip.visible)
        mouseRelease(button, 10, 10)
        wait(800)
        verify(!button.ToolTip.visible)
        mouseMove(testCase, 5, 5)
        mouseMove(button, 12, 12)
        tryVerify(() => button.ToolTip.visible)
    }

    function test_oneNotificationAtATime() {
        const scene = createTemporaryObject(buttonUnderNotification, testCase)
        AppFeedback.showSuccessSnackBar("一つ目")
        AppFeedback.showErrorSnackBar("二つ目")
        wait(50)
        let bubbles = 0
        const layer = scene.children[1]
        function count(item) {
            if (item.objectName === "notificationBubble")
                bubbles++
            for (let i = 0; i < item.children.length; ++i)
                count(item.children[i])
        }
        count(layer)
        compare(bubbles, 1)
        compare(findChild(layer, "notificationBubble").message, "二つ目")
        compare(findChild(layer, "notificationBackground").color, Theme.notificationErrorBackground)
    }

    function test_savedCardShowsTheNotificationsMessage() {
        const scene = createTemporaryObject(buttonUnderNotification, testCase)
        AppModals.showSavedMemoryCard(scene, "3つ目の記憶を綴じた")
        tryVerify(() => findChild(scene, "savedMemoryCard") !== null)
        compare(findChild(scene, "savedMemoryCard").message, "3つ目の記憶を綴じた")
        TopNotification.dismiss()
    }

    function test_highlightNotShownWithoutControl() {
        let result = ""
        AppModals.showHelpHighlight(testCase, "memoryListMoodTab").then(r => { result = r })
        tryCompare(testCase, "width", 800) // let the promise settle
        tryVerify(() => result === "notShown")
    }

    function test_pressOnHighlightedControlActsAndEnds() {
        const scene = createTemporaryObject(highlightScene, testCase)
        let result = ""
        AppModals.showHelpHighlight(scene, "homeBookshelfButton").then(r => { result = r })
        tryVerify(() => findChild(testCase.Window.window.contentItem, "help-highlight-ring") !== null)
        mouseClick(scene, 160, 120)
        tryVerify(() => result === "actedOnTarget")
        compare(scene.clicks, 1)
    }

    function test_tapOutsideDismisses() {
        const scene = createTemporaryObject(highlightScene, testCase)
        let result = ""
        AppModals.showHelpHighlight(scene, "homeBookshelfButton").then(r => { result = r })
        tryVerify(() => findChild(testCase.Window.window.contentItem, "helpHighlightLayer") !== null)
        mouseClick(scene, 600, 500)
        tryVerify(() => result === "dismissed")
        compare(scene.clicks, 0)
    }

    function test_modalCloseButtonStaysOnTopAndBarrierGivesEmpty() {
        let result = "unset"
        AppModals.showPlatformModal(modalContent, testCase, { showDesktopCloseButton: true, barrierColor: "#CC000000" })
            .then(r => { result = r })
        tryVerify(() => findChild(testCase, "platformModal") !== null && findChild(testCase, "platformModal").opened)
        const modal = findChild(testCase, "platformModal")
        compare(modal.height, testCase.height) // the tall content is limited to the window
        const close = findChild(modal.contentItem, "modalCloseButton")
        verify(close.mapToItem(null, 0, 0).y < 44)
        compare(modal.contentRoot.parent.height, modal.height - 44)
        mouseClick(testCase, 10, 10) // the barrier
        tryVerify(() => result === undefined)
    }

    function test_helpFlowEndsWhenTheHighlightedControlIsUsed() {
        const scene = createTemporaryObject(highlightScene, testCase)
        let done = false
        AppModals.showFeatureHelpSheet(HelpTexts.home, scene).then(() => { done = true })
        tryVerify(() => findChild(testCase, "platformModal") !== null && findChild(testCase, "platformModal").opened)
        const modal = findChild(testCase, "platformModal")
        // Only the bookshelf card's control is on screen: the others are not clickable.
        const sheet = modal.contentRoot
        const quillo = findChild(sheet, "helpCard0")
        const bookshelf = findChild(sheet, "helpCard1")
        verify(!quillo.clickable)
        verify(bookshelf.clickable)
        const p = bookshelf.mapToItem(null, bookshelf.width / 2, bookshelf.height / 2)
        mouseClick(testCase.Window.window.contentItem, p.x, p.y)
        tryVerify(() => findChild(testCase.Window.window.contentItem, "helpHighlightLayer") !== null)
        mouseClick(scene, 160, 120)
        tryVerify(() => done)
        compare(scene.clicks, 1)
        wait(50)
        verify(findChild(testCase, "platformModal") === null || !findChild(testCase, "platformModal").opened)
    }

    // However a modal is closed, the screen below hears its keys again at once,
    // also when the modal was opened by clicking one of its buttons.
    function test_keysReturnToTheScreenWhenAModalCloses_data() {
        return [
            { tag: "escape", how: "escape" },
            { tag: "barrier", how: "barrier" },
            { tag: "close button", how: "closeButton" },
        ]
    }
    function test_keysReturnToTheScreenWhenAModalCloses(data) {
        const screen = createTemporaryObject(keyedScreen, testCase)
        screen.forceActiveFocus()
        for (const opening of ["key", "click"]) {
            if (opening === "click")
                mouseClick(findChild(screen, "opener"))
            else
                findChild(screen, "opener").clicked()
            tryVerify(() => findChild(testCase, "platformModal") !== null && findChild(testCase, "platformModal").opened)
            const modal = findChild(testCase, "platformModal")
            if (data.how === "escape")
                keyClick(Qt.Key_Escape)
            else if (data.how === "barrier")
                mouseClick(testCase, 10, 10)
            else
                mouseClick(findChild(modal.contentItem, "modalCloseButton"))
            tryVerify(() => screen.answer === undefined)
            const before = screen.spaces
            keyClick(Qt.Key_Space)
            compare(screen.spaces, before + 1, opening)
            tryVerify(() => findChild(testCase, "platformModal") === null)
        }
    }

    // The sheet shows its cards every time it opens, and the wheel scrolls it.
    function test_helpSheetKeepsItsCardsAndScrollsWithTheWheel() {
        const scene = createTemporaryObject(highlightScene, testCase)
        for (let round = 0; round < 3; ++round) {
            gc() // what only the sheet's own components refer to must survive
            let done = false
            AppModals.showFeatureHelpSheet(HelpTexts.quilloDesktop, scene).then(() => { done = true })
            tryVerify(() => findChild(testCase, "platformModal") !== null && findChild(testCase, "platformModal").opened)
            const modal = findChild(testCase, "platformModal")
            const sheet = modal.contentRoot
            tryVerify(() => sheet.height > 0)
            const cards = HelpTexts.quilloDesktop.sections.length
            for (let i = 0; i < cards; ++i) {
                const card = findChild(sheet, "helpCard" + i)
                verify(card !== null && card.visible && card.height > 40, "round " + round + " card " + i)
            }
            const first = findChild(sheet, "helpCard0").mapToItem(modal.contentItem, 0, 0)
            verify(first.y > 0 && first.y < modal.height, "round " + round)
            // Line spacing is 1.5 and 1.55 times the type size.
            const intro = findChild(sheet, "helpSheetIntroduction")
            compare(intro.lineCount, 3)
            verify(Math.abs(intro.contentHeight - 3 * 13 * 1.5) <= 3, intro.contentHeight)
            const body = findChild(findChild(sheet, "helpCard1"), "helpCardBody")
            compare(body.lineCount, 3)
            verify(Math.abs(body.contentHeight - 3 * 13 * 1.55) <= 3, body.contentHeight)

            verify(sheet.contentHeight > sheet.height)
            compare(sheet.contentY, 0)
            mouseWheel(sheet, sheet.width / 2, sheet.height / 2, 0, -240)
            tryVerify(() => sheet.contentY > 0, 3000, "round " + round)
            keyClick(Qt.Key_Escape)
            tryVerify(() => done)
            tryVerify(() => findChild(testCase, "platformModal") === null)
        }
    }

    function test_missingViewShowsWhatFits() {
        const small = createTemporaryObject(missingView, testCase, { width: 100, height: 100 })
        verify(!findChild(small, "missingTitle").visible)
        const medium = createTemporaryObject(missingView, testCase, { width: 150, height: 100 })
        verify(findChild(medium, "missingTitle").visible)
        verify(!findChild(medium, "missingDetail").visible)
        const restricted = createTemporaryObject(missingView, testCase, { width: 300, height: 260, restricted: true, reloadable: true })
        compare(findChild(restricted, "missingTitle").text.replace(/\u2060/g, ""), "いまは選んだ写真だけが見えています")
        verify(!findChild(restricted, "missingReload").visible)
        verify(findChild(restricted, "missingSettings").visible)
    }
}
