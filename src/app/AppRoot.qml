import QtQuick
import Velmora

// Installs the app-wide scopes around the routed pages.
Item {
    id: root

    // Size set of the current window (desktop from 800 wide).
    Binding {
        target: AppDimensions
        property: "windowWidth"
        value: root.width
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
        Behavior on color {
            ColorAnimation { duration: Theme.themeAnimationMs }
        }
    }

    PrivacyShield {
        anchors.fill: parent
        covering: false

        // Only the page colour until the onboarding state is known.
        Loader {
            objectName: "routerLoader"
            anchors.fill: parent
            active: !OnboardingCompleteProvider.loading
            sourceComponent: RouterView {}
        }
    }

    // The one top notification, above every routed page; it never takes a click.
    NotificationLayer {
        anchors.fill: parent
    }
}
