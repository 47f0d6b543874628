import QtQuick
import Velmora

// A photo that swells and tilts a little while a reaction is being stamped.
Item {
    id: root

    property bool active: false
    property string style: "photoReact"
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
        transformOrigin: Item.Center
        scale: root.active ? 1.035 : 1.0
        rotation: root.active ? 0.0022 * 360 : 0
        Behavior on scale {
            NumberAnimation {
                duration: root.active ? Theme.pulseInMs : Theme.pulseOutMs
                easing.type: root.active ? Theme.easeOutBack : Theme.easeOutCubic
            }
        }
        Behavior on rotation {
            NumberAnimation {
                duration: root.active ? Theme.pulseInMs : Theme.pulseOutMs
                easing.type: root.active ? Theme.easeOutBack : Theme.easeOutCubic
            }
        }
    }
}
