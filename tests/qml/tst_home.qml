import QtQuick
import QtTest
import Velmora
import VelmoraTest

TestCase {
    id: testCase
    name: "Home"
    width: 1200
    height: 800
    visible: true
    when: windowShown

    Component {
        id: pageComponent
        HomePage {
            route: ({ location: "/", path: "/" })
        }
    }
    Component {
        id: recentComponent
        HomeRecentMemoryPreview {}
    }
    Component {
        id: panelComponent
        HomePreviewPanel {
            width: 600
            height: 500
        }
    }

    // A value type is filled field by field here; each use copies it.
    property homePreview sample
    function previewOf(localPath, moodKey) {
        sample.photoId = 7
        sample.source = PhotoValues.source("", localPath, 400, 300)
        sample.aspectRatio = 4 / 3
        sample.moodKey = moodKey
        sample.hasMood = moodKey !== ""
        sample.dateText = "2024年03月05日"
        sample.body = "海辺で"
        return sample
    }

    function cleanup() {
        while (Router.canPop())
            Router.pop()
        AppDimensions.windowWidth = 1200
    }

    function layoutFor(width) {
        const page = createTemporaryObject(pageComponent, testCase, { width: width, height: 800 })
        AppDimensions.windowWidth = width
        tryVerify(() => findChild(page, "homeDesktop") !== null || findChild(page, "homeMobile") !== null)
        return page
    }

    function test_layoutByWidth_data() {
        return [
            { tag: "1200", width: 1200, desktop: true },
            { tag: "800", width: 800, desktop: true },
            { tag: "799", width: 799, desktop: false },
        ]
    }
    function test_layoutByWidth(data) {
        const page = layoutFor(data.width)
        compare(findChild(page, "homeDesktop") !== null, data.desktop)
        compare(findChild(page, "homeMobile") !== null, !data.desktop)
    }

    function test_emptyStoreShowsTheCentreLayout() {
        const page = layoutFor(1200)
        tryVerify(() => findChild(page, "homeCentreLayout") !== null)
        verify(findChild(page, "homeSplitLayout") === null)
        verify(findChild(page, "homePreviewPanel") === null)
        // The help can point at both menu buttons.
        for (const target of ["homeBookshelfButton", "homeQuilloButton"])
            verify(HelpHighlightRegistry.resolve(target) !== null, target)
        // The narrow screen has no preview card either.
        const narrow = layoutFor(799)
        verify(findChild(narrow, "homeRecentMemoryPreview") === null)
    }

    function test_menuNavigates_data() {
        return [
            { tag: "bookshelf", control: "homeBookshelfButton", location: "/memories" },
            { tag: "write", control: "homeQuilloButton", location: "/quillo" },
            { tag: "settings", control: "homeSettingsButton", location: "/settings" },
        ]
    }
    function test_menuNavigates(data) {
        const page = layoutFor(1200)
        tryVerify(() => findChild(page, "homeCentreLayout") !== null)
        const controls = []
        function collect(item) {
            if (item.objectName === data.control && item.visible)
                controls.push(item)
            for (let i = 0; i < item.children.length; ++i)
                collect(item.children[i])
        }
        collect(page)
        verify(controls.length > 0)
        tryVerify(() => page.appearance === 1)
        mouseClick(controls[0])
        compare(Router.currentLocation, data.location)
    }

    function test_previewWithoutMoodShowsOnlyTheDate() {
        const path = TestPlatform.writePhoto("preview.jpg", 400, 300)
        const panel = createTemporaryObject(panelComponent, testCase, { preview: previewOf(path, "") })
        tryVerify(() => findChild(panel, "photoImage").status === Image.Ready)
        verify(!findChild(panel, "homeMoodStamp").visible)
        verify(findChild(panel, "homePreviewDate").visible)
        compare(findChild(panel, "homePreviewDate").text, "2024年03月05日")
        const stamped = createTemporaryObject(panelComponent, testCase, { preview: previewOf(path, "happy") })
        tryVerify(() => findChild(stamped, "photoImage").status === Image.Ready)
        verify(findChild(stamped, "homeMoodStamp").visible)
        verify(findChild(stamped, "homePreviewShade").visible)
    }

    // The shade and the date belong on a photo, not on the box that says it is gone.
    function test_wideOverlayHiddenWhileThePhotoIsMissing() {
        const panel = createTemporaryObject(panelComponent, testCase, { preview: previewOf("/nowhere/a.jpg", "happy") })
        tryVerify(() => findChild(panel, "missingPhotoView") !== null && findChild(panel, "missingPhotoView").visible)
        verify(!findChild(panel, "homePreviewShade").visible)
        verify(!findChild(panel, "homePreviewOverlay").visible)
    }

    function test_panelOpensTheMemoryEvenWhenThePhotoIsGone() {
        const panel = createTemporaryObject(panelComponent, testCase, { preview: previewOf("/nowhere/a.jpg", "calm") })
        const opened = signalSpy.createObject(panel, { target: panel, signalName: "openRequested" })
        // A 4:3 panel inside 600 × 500.
        compare(Math.round(panel.panelWidth), 600)
        compare(Math.round(panel.panelHeight), 450)
        mouseClick(panel, 300, 250)
        compare(opened.count, 1)
    }

    function test_narrowOverlayHiddenWhileThePhotoIsMissing() {
        const card = createTemporaryObject(recentComponent, testCase, { preview: previewOf("/nowhere/a.jpg", "happy") })
        const overlay = findChild(card, "homeRecentMemoryOverlay")
        tryVerify(() => card.photoMissing)
        verify(!overlay.visible)
        // The card explains the missing photo instead.
        const missing = findChild(card, "missingPhotoView")
        verify(missing !== null)
        verify(missing.visible)
        // 250 wide at 4:3.
        compare(Math.round(card.cardHeight), Math.round(250 / (4 / 3)))
    }

    function test_narrowCardClampsExtremeRatios_data() {
        return [
            { tag: "panorama", ratio: 5, height: 250 / 1.9 },
            { tag: "tall", ratio: 0.2, height: 240 },
        ]
    }
    function test_narrowCardClampsExtremeRatios(data) {
        const preview = previewOf("/nowhere/a.jpg", "")
        preview.aspectRatio = data.ratio
        const card = createTemporaryObject(recentComponent, testCase, { preview: preview })
        compare(card.cardHeight.toFixed(2), data.height.toFixed(2))
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
