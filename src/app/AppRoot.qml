import QtQuick
import QtQuick.Controls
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
            // The shown page holds the keyboard (the stack gives it focus).
            focus: true
            // A store that cannot be used is explained instead of the screens:
            // they would show an empty diary and could never write.
            active: !OnboardingCompleteProvider.loading && !StartupMaintenance.storeUnusable
            sourceComponent: RouterView {}
        }
        // Over the screens while the store is brought up to this version; a
        // quick upgrade never shows it.
        Loader {
            anchors.fill: parent
            active: StartupMaintenance.upgrading && upgradeNoticeDelay.elapsed
            sourceComponent: StoreUpgradeView {}
        }
        Timer {
            id: upgradeNoticeDelay
            property bool elapsed: false
            interval: Theme.storeUpgradeNoticeDelayMs
            running: StartupMaintenance.upgrading
            onTriggered: elapsed = true
        }
        Loader {
            anchors.fill: parent
            active: StartupMaintenance.storeUnusable
            sourceComponent: StoreProblemView {
                title: StartupMaintenance.problemTitle
                text: StartupMaintenance.problemText
            }
        }
    }

    // Ctrl+Q (the standard quit key here) closes the app from any screen, as desktop apps do.
    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: Qt.quit()
    }

    // The window's overlay; the root itself outside a window.
    function notificationParent(): Item {
        if (root.Overlay.overlay)
            return root.Overlay.overlay
        return root
    }

    // The one top notification, above every routed page and every open panel
    // (an editor's save error shows over the editor); it never takes a click.
    NotificationLayer {
        parent: root.notificationParent()
        anchors.fill: parent
        z: 1000
    }
}
