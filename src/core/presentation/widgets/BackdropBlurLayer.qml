import QtQuick
// Debian's Qt5Compat lacks the private plugins.qmltypes qmllint reads; the import itself works.
// qmllint disable import
import Qt5Compat.GraphicalEffects
// qmllint enable import

// The blurred, rounded picture of what lies behind `bar`, made by
// BackdropBlur only where shaders can draw it.
Item {
    id: root

    required property Item bar
    required property Item source
    property real radius: 0
    property real blurRadius: 16

    // Where the bar lies over the source; read again as either moves or resizes.
    readonly property point at: {
        void [root.bar.x, root.bar.y, root.bar.width, root.bar.height, root.source.width, root.source.height]
        return root.bar.mapToItem(root.source, 0, 0)
    }
    ShaderEffectSource {
        id: behind
        anchors.fill: parent
        visible: false
        sourceItem: root.source
        sourceRect: Qt.rect(root.at.x, root.at.y, root.bar.width, root.bar.height)
        live: true
    }
    FastBlur {
        id: blurred
        anchors.fill: parent
        visible: false
        source: behind
        radius: root.blurRadius
    }
    Rectangle {
        id: shape
        anchors.fill: parent
        visible: false
        radius: root.radius
    }
    OpacityMask {
        anchors.fill: parent
        source: blurred
        maskSource: shape
    }
}
