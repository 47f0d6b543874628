import QtQuick
import QtTest
import Velmora
import VelmoraTest

TestCase {
    id: testCase
    name: "PeriodSelect"
    width: 1200
    height: 800
    when: windowShown
    visible: true

    Component {
        id: yearsComponent
        YearSelectContent {
            width: testCase.width
            height: testCase.height
        }
    }
    Component {
        id: monthsComponent
        PeriodSelectContent {
            width: testCase.width
            height: testCase.height
            year: 2021
        }
    }
    Component {
        id: rootComponent
        AppRoot {
            width: testCase.width
            height: testCase.height
        }
    }
    SignalSpy { id: chosen }

    function period(value, total, remaining) {
        return { value: value, total: total, remaining: remaining }
    }
    function periodList(rows) {
        return TestPlatform.periodList(rows)
    }

    function test_yearRowsNotesAndChoice() {
        const content = createTemporaryObject(yearsComponent, testCase, {
            periods: periodList([period(2024, 1200, 5), period(2021, 1, 0), period(2019, 0, 0)]),
            finished: true
        })
        const row = findChild(content, "yearRow2021")
        verify(row)
        compare(findChild(findChild(content, "yearRow2024"), "bookSpineLines").count, 14)
        compare(findChild(row, "bookSpineLines").count, 3)
        compare(findChild(content, "missingYearsNote").text, "写真のない年（2020・2022・2023）は、棚に並びません")
        verify(findChild(content, "spineNote").visible)
        verify(!findChild(content, "noYearsText").visible)

        chosen.clear()
        chosen.signalName = "yearChosen"
        chosen.target = content
        mouseClick(row)
        compare(chosen.count, 1)
        compare(chosen.signalArguments[0][0], 2021)
    }

    function test_notesWaitForTheEndOfTheScan() {
        const content = createTemporaryObject(yearsComponent, testCase, {
            periods: periodList([period(2024, 3, 3), period(2020, 3, 3)]),
            scanningYear: 2019,
            showProgress: true,
            finished: false
        })
        const counting = findChild(content, "scanningCountRow")
        verify(counting.visible)
        compare(counting.label, "2019年")
        verify(!findChild(content, "missingYearsNote").visible)
        content.periods = periodList([])
        content.finished = true
        content.showProgress = false
        verify(findChild(content, "noYearsText").visible)
        verify(!findChild(content, "spineNote").visible)
    }

    function test_bookmarkSitsOnTheLastOpenedMonth() {
        const content = createTemporaryObject(monthsComponent, testCase, {
            periods: periodList([period(1, 4, 4), period(3, 9, 0), period(7, 2, 1)]),
            bookmarkedMonth: 3,
            finished: true
        })
        const march = findChild(content, "monthRow3")
        verify(findChild(march, "monthBookmark").visible)
        verify(!findChild(findChild(content, "monthRow1"), "monthBookmark").visible)
        const notes = []
        for (const m of [1, 3, 7])
            notes.push(findChild(findChild(content, "monthEntry" + m), "bookmarkNote").visible)
        compare(notes, [false, true, false])
        // The help card points at the bookmarked row.
        const target = HelpHighlightRegistry.resolve("periodSelectBookmark")
        let item = march
        while (item && item !== target)
            item = item.parent
        verify(target !== null && item === target)

        chosen.clear()
        chosen.signalName = "monthChosen"
        chosen.target = content
        mouseClick(findChild(content, "monthRow7"))
        compare(chosen.signalArguments[0][0], 7)
    }

    function test_emptyYearAndInvalidYearRoutes() {
        const root = createTemporaryObject(rootComponent, testCase)
        tryVerify(() => findChild(root, "routerLoader").active)
        Router.go("/")
        Router.push("/quillo/period/2024")
        tryVerify(() => findChild(root, "periodSelectPage") !== null)
        const empty = findChild(root, "noMonthsText")
        tryVerify(() => empty && empty.visible)
        compare(empty.text, "2024年に綴れる写真がありませんでした")

        Router.go("/quillo/period/abc")
        tryCompare(Router, "currentLocation", "/quillo/period")
        tryVerify(() => findChild(root, "yearSelectPage") !== null)
        tryVerify(() => findChild(root, "noYearsText") && findChild(root, "noYearsText").visible)
        Router.go("/")
    }
}
