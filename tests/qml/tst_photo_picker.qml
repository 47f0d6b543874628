import QtQuick
import QtTest
import Velmora
import VelmoraTest

TestCase {
    id: testCase
    name: "PhotoPicker"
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

    function cleanup() {
        TestPlatform.setFileAnswer("")
        TestPlatform.clearCalls()
    }

    function pickerCalls() {
        return TestPlatform.calls().filter(c => c === "picker.file").length
    }

    function test_zeroBytePngShowsTheErrorAndRetryPicksAgain() {
        const root = createTemporaryObject(rootComponent, testCase)
        tryVerify(() => findChild(root, "routerLoader").active)
        Router.go("/")
        const empty = TestPlatform.writeFile("empty.png", "")
        TestPlatform.setFileAnswer(empty)
        Router.push("/quillo/pick")
        tryVerify(() => findChild(root, "photoPickerPage") !== null)
        const page = findChild(root, "photoPickerPage")
        const error = findChild(page, "photoPickerError")
        tryVerify(() => error.visible)
        tryVerify(() => !findChild(root, "routerView").busy, 10000)
        compare(pickerCalls(), 1)

        // The fake answers once per setting.
        TestPlatform.setFileAnswer(empty)
        mouseClick(findChild(root, "photoPickerRetry"))
        tryVerify(() => pickerCalls() === 2, 5000, "picker opened again")
        tryVerify(() => error.visible)
        compare(Router.currentLocation, "/quillo/pick")

        // Cancelling the next pick closes the screen.
        TestPlatform.setFileAnswer("")
        mouseClick(findChild(root, "photoPickerRetry"))
        tryCompare(Router, "currentLocation", "/")
    }

    function test_backLeavesTheErrorView() {
        const root = createTemporaryObject(rootComponent, testCase)
        tryVerify(() => findChild(root, "routerLoader").active)
        Router.go("/")
        TestPlatform.setFileAnswer(TestPlatform.writeFile("broken.jpg", "not a photo"))
        Router.push("/quillo/pick")
        tryVerify(() => findChild(root, "photoPickerError") !== null && findChild(root, "photoPickerError").visible)
        tryVerify(() => !findChild(root, "routerView").busy, 10000)
        mouseClick(findChild(root, "photoPickerBack"))
        tryCompare(Router, "currentLocation", "/")
    }
}
