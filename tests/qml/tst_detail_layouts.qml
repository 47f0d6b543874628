import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "DetailLayouts"
    width: 1200
    height: 800
    visible: true
    when: windowShown

    property var answer: "pending"

    Component { id: desktopAlbum; DetailLayoutDesktopAlbum {} }
    Component { id: desktopLetter; DetailLayoutDesktopLetter {} }
    Component { id: narrowAlbum; DetailLayoutAlbum {} }
    Component { id: narrowLetter; DetailLayoutLetter {} }
    Component { id: navBar; DetailNavBar {} }
    Component { id: indicator; DetailPageIndicator {} }
    Component { id: spyComponent; SignalSpy {} }
    Component { id: moreMenu; DetailMoreMenu { width: 40; height: 40; menuOffset: Theme.detailMenuOffset } }
    // The bar inside the area it watches, as on the desktop screen, and
    // beside it.
    Component {
        id: barInsideItsArea
        Item {
            id: scene
            width: 600
            height: 400
            readonly property AutoHideBar bar: bar
            AutoHideBar {
                id: bar
                x: 200; y: 340
                activityArea: scene
                hideDelayMs: 300
                fadeMs: 50
                content: Rectangle { implicitWidth: 200; implicitHeight: 40 }
            }
        }
    }
    Component {
        id: barBesideItsArea
        Item {
            width: 600
            height: 400
            readonly property AutoHideBar bar: bar
            Item { id: pages; anchors.fill: parent }
            AutoHideBar {
                id: bar
                x: 200; y: 340
                activityArea: pages
                hideDelayMs: 300
                fadeMs: 50
                content: Rectangle { implicitWidth: 200; implicitHeight: 40 }
            }
        }
    }

    function make(component, sample, layout, w, h) {
        const item = createTemporaryObject(component, testCase, {
            page: DetailPageSamples.page(sample, layout), width: w, height: h
        })
        verify(item !== null)
        waitForRendering(item)
        return item
    }

    // Where an item sits in the layout, as drawn before any tilt.
    function topIn(item, layout) {
        return item.parent.mapToItem(layout, item.x, item.y).y
    }

    // Pointer activity shows the bar; it goes after a quiet moment, but not
    // while the pointer rests on it or something pins it, and its content
    // is dropped once it has faded.
    function test_controlBarHidesAfterAQuietMoment_data() {
        return [
            { tag: "inside its area", scene: barInsideItsArea },
            { tag: "beside its area", scene: barBesideItsArea },
        ]
    }

    function test_controlBarHidesAfterAQuietMoment(data) {
        const scene = createTemporaryObject(data.scene, testCase)
        const bar = scene.bar
        verify(!bar.shown)
        compare(bar.contentItem, null)
        mouseMove(scene, 50, 50)
        mouseMove(scene, 60, 60)
        tryVerify(() => bar.shown)
        verify(bar.contentItem !== null)
        wait(150)
        mouseMove(scene, 70, 70) // activity restarts the quiet moment
        wait(200)
        verify(bar.shown)
        tryVerify(() => !bar.shown, 1000)
        tryVerify(() => bar.contentItem === null, 1000)
        wait(100)
        verify(!bar.shown) // the resting pointer does not bring it back

        mouseMove(scene, 300, 360) // onto the bar
        tryVerify(() => bar.shown)
        mouseMove(scene, 302, 362)
        tryVerify(() => bar.hovered)
        wait(600)
        verify(bar.shown)
        mouseMove(scene, 300, 100)
        tryVerify(() => !bar.shown, 1000)

        bar.pin()
        verify(bar.shown)
        wait(600)
        verify(bar.shown)
        bar.unpin()
        tryVerify(() => !bar.shown, 1000)
    }

    // The narrow letter look puts the date on the photo's bottom right: 38
    // from the header's right when the photo fills the width, 8 from its bottom.
    function test_narrowLetterDateChipSitsOnThePhotosBottomRight() {
        const letter = make(narrowLetter, "one", "letter", 400, 800)
        const chip = findChild(letter, "detailDateChip")
        const photo = findChild(letter, "detailPhoto")
        verify(chip !== null && chip.visible)
        const at = chip.parent.mapToItem(letter, chip.x, chip.y)
        const frame = photo.parent.mapToItem(letter, photo.x, photo.y)
        fuzzyCompare(at.x + chip.width, frame.x + photo.width - 22, 1)
        fuzzyCompare(at.y + chip.height, frame.y + photo.height - 8, 1)
        compare(chip.text, letter.page.dateJP)
        if (photo.width >= letter.width - 33)
            fuzzyCompare(at.x + chip.width, letter.width - 38, 1)
    }

    // Opened near the window's right edge, the menu keeps its whole border
    // in the window.
    function test_moreMenuKeepsClearOfTheWindowEdge() {
        const menu = createTemporaryObject(moreMenu, testCase, { x: testCase.width - 60, y: testCase.height - 80 })
        menu.open()
        const popup = findChild(menu, "detailMorePopup")
        tryVerify(() => popup.opened)
        verify(popup.width >= Theme.detailMenuMinWidth)
        verify(popup.x + popup.width <= testCase.width - menu.x - Theme.menuWindowMargin + 0.5,
               "right edge at " + (menu.x + popup.x + popup.width))
        popup.close()
        tryVerify(() => !popup.visible)
    }

    function test_stampOnlyPage() {
        const album = make(desktopAlbum, "reaction", "album", 1200, 800)
        const card = findChild(album, "detailMeaning_31")
        verify(card !== null)
        const centre = card.parent.mapToItem(album, card.x + card.width / 2, card.y + card.height / 2)
        const textLeft = album.photoSideWidth
        fuzzyCompare(centre.x, textLeft + (album.width - textLeft) / 2, 2, "centred across the text side")
        // The card and the note under it sit in the middle of the page.
        const note = findChild(album, "detailContinue")
        const above = topIn(card, album)
        const below = album.height - (topIn(note, album) + note.height)
        verify(above > 100, "not at the top: " + above)
        fuzzyCompare(above, below, 2, "as much room above as below")
        compare(card.rotation, 0, "the stamp card stands straight")
        verify(card.width > 380, "as wide as the side allows, past the usual card width")

        const letter = make(desktopLetter, "reaction", "letter", 1200, 800)
        const hero = findChild(letter, "detailHeroStamp")
        verify(hero !== null && hero.visible)
        const spacing = DetailLayoutRules.letterLineSpacing(AppDimensions.letterTextSize, AppFonts.textScale)
        verify(hero.height >= 4 * spacing)
        compare(hero.height % spacing, 0, "the hero keeps to whole ruled lines")
        verify(findChild(letter, "detailContinue").visible)
    }

    function test_highlightedMeaningIsMarked() {
        const album = make(desktopAlbum, "several", "album", 1200, 800)
        const marked = findChild(findChild(album, "detailMeaning_14"), "stickyPaper")
        const plain = findChild(findChild(album, "detailMeaning_12"), "stickyPaper")
        compare(marked.border.width, 2)
        verify(Qt.colorEqual(marked.border.color, Theme.gold))
        compare(plain.border.width, 0)
        // The stored colour of meaning 13 wins over its place in the palette.
        verify(Qt.colorEqual(findChild(findChild(album, "detailMeaning_13"), "stickyPaper").color, "#ffe0ecf8"))

        const letter = make(desktopLetter, "several", "letter", 1200, 800)
        verify(findChild(findChild(letter, "detailMeaning_14"), "entryHighlight").visible)
        verify(!findChild(findChild(letter, "detailMeaning_11"), "entryHighlight").visible)
    }

    function test_revealMeaningScrollsAFarMeaningIntoView_data() {
        return [
            { tag: "desktop album", component: desktopAlbum, layout: "album", w: 1200, h: 600 },
            { tag: "desktop letter", component: desktopLetter, layout: "letter", w: 1200, h: 600 },
            { tag: "narrow album", component: narrowAlbum, layout: "album", w: 400, h: 700 },
            { tag: "narrow letter", component: narrowLetter, layout: "letter", w: 400, h: 700 },
        ]
    }
    function test_revealMeaningScrollsAFarMeaningIntoView(data) {
        const layout = make(data.component, "many", data.layout, data.w, data.h)
        const scroll = findChild(layout, "detailTextScroll")
        compare(scroll.contentY, 0)
        verify(!layout.revealMeaning(999), "an unknown meaning does nothing")
        compare(scroll.contentY, 0)

        verify(layout.revealMeaning(58))
        const target = findChild(layout, "detailMeaning_58")
        const wanted = Math.min(topIn(target, scroll.contentItem) - 0.2 * scroll.height,
                                scroll.contentHeight - scroll.height)
        verify(wanted > 0, "the meaning starts below the fold")
        tryCompare(scroll, "contentY", wanted, 2000)
        const shown = target.parent.mapToItem(scroll, target.x, target.y).y
        verify(shown >= 0 && shown < scroll.height, "the meaning is in view")
    }

    function test_indicatorWindow() {
        const twenty = createTemporaryObject(indicator, testCase, { index: 9, count: 20 })
        verify(twenty.visible)
        verify(findChild(twenty, "detailDot_5") === null)
        for (let page = 6; page <= 12; ++page)
            verify(findChild(twenty, "detailDot_" + page) !== null, "dot " + page)
        verify(findChild(twenty, "detailDot_13") === null)
        tryCompare(findChild(twenty, "detailDot_9"), "width", 20)
        compare(findChild(twenty, "detailDot_8").width, 6)
        compare(findChild(twenty, "detailPageCount").text, "10/20")

        twenty.index = 19
        verify(findChild(twenty, "detailDot_13") !== null, "the window stops at the last page")
        verify(findChild(twenty, "detailDot_19") !== null)

        const few = createTemporaryObject(indicator, testCase, { index: 2, count: 5 })
        verify(!findChild(few, "detailPageCount").visible, "no count up to seven pages")
        const one = createTemporaryObject(indicator, testCase, { index: 0, count: 1 })
        verify(!one.visible, "no dots for a single page")
    }

    function test_navButtonsAreInertAtTheEnds_data() {
        return [
            { tag: "first of three", index: 0, count: 3, previous: false, next: true },
            { tag: "middle", index: 1, count: 3, previous: true, next: true },
            { tag: "last of three", index: 2, count: 3, previous: true, next: false },
            { tag: "only page", index: 0, count: 1, previous: false, next: false },
        ]
    }
    function test_navButtonsAreInertAtTheEnds(data) {
        for (const look of ["album", "letter"]) {
            const bar = createTemporaryObject(navBar, testCase, {
                index: data.index, count: data.count, look: look, width: 400
            })
            const previousSpy = createTemporaryObject(spyComponent, testCase, { target: bar, signalName: "previousRequested" })
            const nextSpy = createTemporaryObject(spyComponent, testCase, { target: bar, signalName: "nextRequested" })
            const previous = findChild(bar, "detailPrevious")
            const next = findChild(bar, "detailNext")
            compare(previous.opacity, data.previous ? 1 : 0.3, look)
            compare(next.opacity, data.next ? 1 : 0.3, look)
            mouseClick(previous)
            mouseClick(next)
            compare(previousSpy.count, data.previous ? 1 : 0, look + " previous")
            compare(nextSpy.count, data.next ? 1 : 0, look + " next")
        }
        const album = createTemporaryObject(navBar, testCase, { look: "album" })
        compare(findChild(album, "detailPrevious").text, "← 前へ")
        compare(findChild(album, "detailNext").text, "次へ →")
        const letter = createTemporaryObject(navBar, testCase, { look: "letter" })
        compare(findChild(letter, "detailPrevious").text, "← 前")
        compare(findChild(letter, "detailNext").text, "次 →")
    }

    function sheet() { return findChild(testCase.Window.window.contentItem, "stickyColorSheet") }

    function test_colourSheetAnswersTheTappedSwatch() {
        answer = "pending"
        const current = DetailLayoutRules.stickyPalette[1]
        DetailSheets.showStickyColorSheet(testCase, current).then(v => { testCase.answer = v })
        tryVerify(() => sheet() !== null && sheet().modal !== null && sheet().modal.opened)
        const second = findChild(sheet(), "stickySwatch_1")
        const fourth = findChild(sheet(), "stickySwatch_3")
        verify(second.selected)
        verify(second.Accessible.checked)
        compare(second.Accessible.name, "付箋の色 2")
        verify(!fourth.selected)
        compare(findChild(sheet(), "stickySwatch_6") !== null, true, "seven swatches")
        mouseClick(fourth)
        tryVerify(() => testCase.answer !== "pending")
        compare(answer, 0xFFF9DDDA)
        tryVerify(() => sheet() === null)
    }

    function test_awkwardWordsKeepTheControlsOnThePage_data() {
        const rows = []
        for (const sample of ["huge", "lines", "emoji"]) {
            rows.push({ tag: sample + " narrow album", sample: sample, component: narrowAlbum, layout: "album", w: 400, h: 700 })
            rows.push({ tag: sample + " narrow letter", sample: sample, component: narrowLetter, layout: "letter", w: 400, h: 700 })
            rows.push({ tag: sample + " desktop album", sample: sample, component: desktopAlbum, layout: "album", w: 1200, h: 800 })
            rows.push({ tag: sample + " desktop letter", sample: sample, component: desktopLetter, layout: "letter", w: 1200, h: 800 })
        }
        return rows
    }
    function test_awkwardWordsKeepTheControlsOnThePage(data) {
        const layout = make(data.component, data.sample, data.layout, data.w, data.h)
        const scroll = findChild(layout, "detailTextScroll")
        verify(scroll.y + scroll.height <= layout.height + 0.5, "the scroll area ends on the page")
        const next = findChild(layout, "detailNext")
        if (next) {
            const at = next.mapToItem(layout, 0, 0)
            verify(at.y >= scroll.y + scroll.height - 0.5 && at.y + next.height <= layout.height + 0.5,
                   "the page buttons stay below the words, on the page")
            verify(at.x + next.width <= layout.width + 0.5)
        }
        // Every card fits across its column.
        const card = findChild(layout, "detailMeaning_" + layout.page.meanings[0].id)
        const left = card.parent.mapToItem(layout, card.x, 0).x
        verify(left >= 0 && left + card.width <= layout.width + 0.5, "the card stays across the page")

        // The control to continue is reached at the end of the scroll.
        scroll.contentY = Math.max(0, scroll.contentHeight - scroll.height)
        const more = findChild(layout, "detailContinue")
        const top = more.mapToItem(scroll, 0, 0).y
        verify(top >= 0 && top + more.height <= scroll.height + 0.5, "continue is in view at the end: " + top)
    }
}
