import QtQuick
import QtQuick.Shapes
import Velmora

// A small turning ring: three quarters of a circle, for work under way.
Item {
    id: root
    objectName: "progressRing"

    property real size: 20
    property real strokeWidth: 2
    property color color: Theme.primary
    property bool running: true

    implicitWidth: root.size
    implicitHeight: root.size
    visible: root.running

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: root.color
            strokeWidth: root.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: (root.width - root.strokeWidth) / 2
                radiusY: (root.height - root.strokeWidth) / 2
                startAngle: -90
                sweepAngle: 270
            }
        }
    }
    RotationAnimation on rotation {
        running: root.running && root.visible
        from: 0
        to: 360
        duration: Theme.spinnerTurnMs
        loops: Animation.Infinite
    }
}
