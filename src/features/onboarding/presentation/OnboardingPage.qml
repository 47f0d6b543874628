import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The introduction, first-run ("/onboarding") or replayed ("/onboarding/replay").
Page {
    id: root
    objectName: "onboardingPage"

    property var route: ({})
    readonly property bool replay: (root.route.path ?? "") === "/onboarding/replay"
    readonly property alias flow: flow

    background: Rectangle { color: Theme.pageBackground }

    OnboardingFlow {
        id: flow
        replay: root.replay
        onCloseRequested: {
            if (Router.canPop())
                Router.pop()
            else
                Router.go("/")
        }
        onCompletionFailed: message => AppFeedback.showErrorSnackBar(message)
    }

    // The story pictures go into the image cache once per flow.
    Repeater {
        id: precache
        model: []
        Image {
            required property string modelData
            visible: false
            asynchronous: true
            source: modelData
        }
    }
    Component.onCompleted: {
        if (flow.markImagesPrecached())
            precache.model = flow.precacheImages
    }

    // The layout gets the flow on creation, so it names nothing of this page.
    Loader {
        id: layoutLoader
        objectName: "onboardingLayoutLoader"
        anchors.fill: parent
        focus: true
        readonly property url layoutUrl: Qt.resolvedUrl(Breakpoints.isDesktopScreen(root.width)
                                                         ? "OnboardingDesktop.qml" : "OnboardingMobile.qml")
        function load() {
            if (String(layoutLoader.source) !== String(layoutLoader.layoutUrl))
                layoutLoader.setSource(layoutLoader.layoutUrl, { flow: flow })
        }
        onLayoutUrlChanged: layoutLoader.load()
        Component.onCompleted: layoutLoader.load()
    }
}
