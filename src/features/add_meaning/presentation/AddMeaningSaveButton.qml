import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The full-width save button; while saving it is disabled and turns a ring.
Button {
    id: root
    objectName: "addMeaningSaveButton"

    property bool saving: false

    text: AddMeaningTexts.save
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
        ProgressRing {
            objectName: "addMeaningSaveProgress"
            anchors.centerIn: parent
            size: 20
            strokeWidth: 2
            color: Theme.onPrimary
            running: root.saving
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
