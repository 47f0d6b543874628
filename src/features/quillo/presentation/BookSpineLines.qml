pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// A year's book spine: one thin line per step of thickness.
Row {
    id: root
    objectName: "bookSpineLines"

    required property int count

    spacing: 1.5
    Repeater {
        model: root.count
        Rectangle {
            width: 1
            height: 38
            color: Theme.taupe
            opacity: 0.85
        }
    }
}
