import QtQuick
import Velmora

// The wide introduction; it takes the keyboard while shown.
OnboardingScaffold {
    id: root
    objectName: "onboardingDesktop"

    focus: true
    Keys.onPressed: event => { event.accepted = root.flow.handleKey(event.key) }
    Component.onCompleted: forceActiveFocus()
}
