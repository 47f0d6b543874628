import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "YearJumpShelf"
    width: 700
    height: 400
    visible: true
    when: windowShown

    // Sections of uneven height, so positions past the built ones are guesses.
    property int built: 0
    Component {
        id: section
        Rectangle {
            property int year: 0
            objectName: "section" + year
            height: 120 + (year % 3) * 60
            color: "tan"
            Component.onCompleted: testCase.built++
        }
    }

    Component {
        id: shelfComponent
        YearJumpShelf {
            width: 700
            height: 400
            topPadding: 8
            sectionDelegate: section
        }
    }

    function years(count) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push(2024 - i)
        return list
    }

    function test_buildsOnlyNearbySectionsAndJumpsToAnyYear() {
        testCase.built = 0
        const shelf = createTemporaryObject(shelfComponent, testCase, { years: years(40) })
        const list = findChild(shelf, "yearJumpScroll")
        waitForRendering(shelf)
        verify(testCase.built > 0)
        verify(testCase.built < 15, "built " + testCase.built + " of 40 sections")

        // An old year far past the built ones lands just under the top padding.
        for (const year of [1990, 2010, 1985, 2024]) {
            shelf.jumpTo(year)
            tryCompare(shelf, "currentYear", year)
            tryVerify(() => {
                const item = shelf.sectionItem(shelf.years.indexOf(year))
                return item !== null && Math.abs(item.mapToItem(list, 0, 0).y - 8) < 1
            }, 3000, "year " + year + " at the top")
        }
    }

    function test_lastYearCanReachTheTop() {
        const shelf = createTemporaryObject(shelfComponent, testCase, { years: years(6) })
        shelf.jumpTo(2019)
        tryCompare(shelf, "currentYear", 2019)
        const list = findChild(shelf, "yearJumpScroll")
        tryVerify(() => {
            const item = shelf.sectionItem(5)
            return item !== null && Math.abs(item.mapToItem(list, 0, 0).y - 8) < 1
        }, 3000)
    }
}
