import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "AppRoot"
    width: 1200
    height: 800
    when: windowShown

    Component {
        id: rootComponent
        AppRoot {
            width: testCase.width
            height: testCase.height
        }
    }

    function test_routedPageAppearsOnceOnboardingIsKnown() {
        const root = createTemporaryObject(rootComponent, testCase)
        verify(root)
        const loader = findChild(root, "routerLoader")
        tryVerify(() => loader.active)
        tryVerify(() => findChild(root, "homePage") !== null)
        compare(Router.currentLocation, "/")
    }

    function test_notFoundPageForInvalidDetail() {
        const root = createTemporaryObject(rootComponent, testCase)
        tryVerify(() => findChild(root, "routerLoader").active)
        Router.push("/memories/x")
        tryVerify(() => findChild(root, "notFoundPage") !== null)
        Router.pop()
    }

    function test_dimensionsFollowTheWidth() {
        const root = createTemporaryObject(rootComponent, testCase)
        root.width = 799
        verify(!AppDimensions.desktop)
        compare(AppDimensions.headlineSize, 28)
        root.width = 800
        verify(AppDimensions.desktop)
        compare(AppDimensions.headlineSize, 36)
    }
}
