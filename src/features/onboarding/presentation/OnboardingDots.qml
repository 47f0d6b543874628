pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// One dot per page; the current page's dot is long and dark.
Row {
    id: root
    objectName: "onboardingDots"

    required property int count
    required property int current

    Repeater {
        model: root.count
        Item {
            id: slot
            required property int index
            readonly property bool isCurrent: index === root.current
            width: dot.width + 8
            height: 8
            Rectangle {
                id: dot
                objectName: "onboardingDot" + slot.index
                x: 4
                width: slot.isCurrent ? 24 : 8
                height: 8
                radius: 4
                color: slot.isCurrent ? Theme.brownText : Theme.taupe
                Behavior on width { NumberAnimation { duration: Theme.controlFadeMs } }
                Behavior on color { ColorAnimation { duration: Theme.controlFadeMs } }
            }
        }
    }
}
