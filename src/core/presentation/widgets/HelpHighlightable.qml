import QtQuick
import Velmora

// Marks a control that help cards can point at. Wrap the control, or place
// this over it; it registers itself for the target while it exists.
Item {
    id: root

    property string target: ""
    default property alias content: holder.data
    property string registeredTarget: ""

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    function register() {
        if (registeredTarget !== "")
            HelpHighlightRegistry.unregisterControl(registeredTarget, root)
        registeredTarget = target
        if (target !== "")
            HelpHighlightRegistry.registerControl(target, root)
    }

    onTargetChanged: register()
    Component.onCompleted: register()
    Component.onDestruction: HelpHighlightRegistry.unregisterControl(registeredTarget, root)

    Item {
        id: holder
        anchors.fill: parent
    }
}
