import QtQuick
import Velmora

// A control that shows itself while the pointer is active over `activityArea`
// and fades away after a quiet moment. Its content is built when first shown
// and dropped again once it has faded out.
Item {
    id: root

    property Component content: null
    // Where pointer activity shows the bar (the whole screen for the control bar).
    property Item activityArea: null
    property int hideDelayMs: Theme.detailBarHideMs
    property int fadeMs: Theme.detailBarFadeMs

    readonly property bool shown: d.shown
    // The pointer rests on the bar: seen by the bar itself, or by the watch
    // over the area when the bar lies inside it (the watch sits on top there).
    readonly property bool hovered: barHover.hovered || d.pointerOnBar
    readonly property bool pinned: d.pins > 0
    readonly property Item contentItem: loader.item as Item

    // Kept shown while anything holds a pin (an open menu, a help sheet).
    function pin() {
        d.pins += 1
        root.reveal()
        hideTimer.stop()
    }
    function unpin() {
        d.pins = Math.max(0, d.pins - 1)
        if (d.pins === 0)
            root.activity()
    }
    // Pointer activity: show, and restart the quiet-moment timer.
    function activity() {
        if (root.hovered || root.pinned) {
            root.reveal()
            return
        }
        root.reveal()
        hideTimer.restart()
    }
    function reveal() {
        dropTimer.stop()
        d.built = true
        d.shown = true
    }

    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight
    width: implicitWidth
    height: implicitHeight
    opacity: d.shown ? 1 : 0
    visible: opacity > 0
    enabled: d.shown

    Behavior on opacity { NumberAnimation { duration: root.fadeMs } }

    QtObject {
        id: d
        property bool shown: false
        property bool built: false
        property int pins: 0
        property bool pointerOnBar: false
    }

    onHoveredChanged: {
        if (root.hovered)
            hideTimer.stop()
        else if (!root.pinned)
            hideTimer.restart()
    }

    Loader {
        id: loader
        active: d.built
        sourceComponent: root.content
    }

    HoverHandler {
        id: barHover
    }

    Timer {
        id: hideTimer
        interval: root.hideDelayMs
        onTriggered: {
            if (root.hovered || root.pinned)
                return
            d.shown = false
            dropTimer.restart()
        }
    }
    Timer {
        id: dropTimer
        interval: root.fadeMs
        onTriggered: {
            if (!d.shown)
                d.built = false
        }
    }

    // Activity over the covered area, watched from above it without taking
    // any press or hover from what lies below.
    Item {
        parent: root.activityArea
        anchors.fill: parent
        visible: !!root.activityArea
        z: 1000

        // Only a pointer that moved counts: Qt hands the resting pointer's
        // hover out again whenever the scene under it changes, the bar's own
        // fading included, which would bring the bar straight back.
        HoverHandler {
            property point lastAt: Qt.point(-1, -1)
            onPointChanged: {
                const at = point.scenePosition
                if (at.x === lastAt.x && at.y === lastAt.y)
                    return
                lastAt = at
                root.activity()
                d.pointerOnBar = d.shown && root.contains(root.mapFromItem(null, at.x, at.y))
            }
            onHoveredChanged: {
                if (hovered)
                    return
                lastAt = Qt.point(-1, -1)
                d.pointerOnBar = false
            }
        }
        // A tap: one press released soon, without wandering off. Watched,
        // never taken, so the press still reaches the pages and buttons.
        PointHandler {
            id: tapWatch
            property point pressedAt
            property double pressedTime: 0
            onActiveChanged: {
                if (active) {
                    pressedAt = point.scenePosition
                    pressedTime = Date.now()
                    return
                }
                const moved = Math.hypot(point.scenePosition.x - pressedAt.x, point.scenePosition.y - pressedAt.y)
                if (Date.now() - pressedTime <= Theme.detailBarTapMs && moved <= Theme.detailBarTapSlop)
                    root.activity()
            }
        }
    }
}
