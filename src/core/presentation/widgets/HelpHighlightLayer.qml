pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Velmora

// Darkens the window around one control and draws a pulsing ring around it.
// A press on the control ends the help and still reaches the control; a tap
// anywhere else, or a window resize, dismisses it.
Item {
    id: root
    objectName: "helpHighlightLayer"

    property rect controlRect
    property alias session: session
    signal ended(string result)

    z: 100000

    HelpHighlightSession {
        id: session
        targetRect: root.controlRect
        windowSize: Qt.size(root.width, root.height)
        onFinished: result => root.ended(result)
    }

    readonly property rect hole: session.hole
    readonly property real holeRadius: Theme.highlightRadius

    function roundedRectPath(r, rad) {
        const x = r.x, y = r.y, w = r.width, h = r.height
        const k = Math.min(rad, w / 2, h / 2)
        return "M " + (x + k) + " " + y + " H " + (x + w - k) + " A " + k + " " + k + " 0 0 1 " + (x + w) + " " + (y + k)
            + " V " + (y + h - k) + " A " + k + " " + k + " 0 0 1 " + (x + w - k) + " " + (y + h)
            + " H " + (x + k) + " A " + k + " " + k + " 0 0 1 " + x + " " + (y + h - k)
            + " V " + (y + k) + " A " + k + " " + k + " 0 0 1 " + (x + k) + " " + y + " Z"
    }

    // Scrim with a rounded hole; takes no input.
    Shape {
        anchors.fill: parent
        ShapePath {
            fillColor: Theme.highlightScrim
            strokeColor: "transparent"
            fillRule: ShapePath.OddEvenFill
            PathSvg {
                path: "M 0 0 H " + root.width + " V " + root.height + " H 0 Z " + root.roundedRectPath(root.hole, root.holeRadius)
            }
        }
    }

    // Four panels around the hole dismiss the help.
    Repeater {
        model: [session.topPanel, session.bottomPanel, session.leftPanel, session.rightPanel]
        MouseArea {
            required property rect modelData
            required property int index
            objectName: "highlightPanel" + index
            x: modelData.x; y: modelData.y; width: modelData.width; height: modelData.height
            onClicked: session.dismiss()
        }
    }

    // The press reaches the control below and ends the help.
    MouseArea {
        objectName: "highlightPassThrough"
        x: root.hole.x; y: root.hole.y; width: root.hole.width; height: root.hole.height
        onPressed: mouse => {
            mouse.accepted = false
            session.actOnTarget()
        }
    }

    Item {
        id: ring
        objectName: "help-highlight-ring"
        x: root.hole.x; y: root.hole.y; width: root.hole.width; height: root.hole.height
        property real t // 0 to 1, run by the animation below
        opacity: session.ringOpacity(t)

        SoftShadow {
            anchors.fill: parent
            radius: root.holeRadius
            color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.5)
            offsetY: 0
            blur: 14
            spread: 0
            hollow: true
        }
        Rectangle {
            anchors.fill: parent
            radius: root.holeRadius
            color: "transparent"
            border.width: 3
            border.color: Theme.gold
        }
        NumberAnimation on t {
            from: 0; to: 1
            duration: Theme.ringRunMs
            running: true
        }
    }

    // A resize makes the rectangle stale: end after the next frame.
    property size shownSize
    property bool armed: false
    Component.onCompleted: {
        shownSize = Qt.size(width, height)
        armed = true
    }
    function checkSize() {
        if (armed && (width !== shownSize.width || height !== shownSize.height))
            session.dismissLater()
    }
    onWidthChanged: checkSize()
    onHeightChanged: checkSize()
}
