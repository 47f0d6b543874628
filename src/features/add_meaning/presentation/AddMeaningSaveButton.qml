import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import Velmora

// The full-width save button; while saving it is disabled and turns a ring.
Button {
    id: root
    objectName: "addMeaningSaveButton"

    property bool saving: false

    text: "保存（Ctrl+Enter）"
    enabled: !saving
    hoverEnabled: true
    implicitHeight: 48
    focusPolicy: Qt.NoFocus
    Accessible.name: root.text

    contentItem: Item {
        Text {
            anchors.centerIn: parent
            visible: !root.saving
            text: root.text
            font: AppFonts.body(15, 600)
            color: Theme.onPrimary
        }
        Item {
            objectName: "addMeaningSaveProgress"
            anchors.centerIn: parent
            width: 20
            height: 20
            visible: root.saving
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: "white"
                    strokeWidth: 2
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    PathAngleArc {
                        centerX: 10
                        centerY: 10
                        radiusX: 9
                        radiusY: 9
                        startAngle: -90
                        sweepAngle: 270
                    }
                }
            }
            RotationAnimation on rotation {
                running: root.saving
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
            }
        }
    }

    background: Rectangle {
        radius: 12
        color: {
            if (root.saving)
                return Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.6)
            if (root.down)
                return Qt.darker(Theme.primary, 1.15)
            return root.hovered ? Qt.lighter(Theme.primary, 1.1) : Theme.primary
        }
    }
}
