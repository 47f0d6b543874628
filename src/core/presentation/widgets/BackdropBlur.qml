import QtQuick
// Debian's Qt5Compat lacks the private plugins.qmltypes qmllint reads; the import itself works.
// qmllint disable import
import Qt5Compat.GraphicalEffects
// qmllint enable import

// What lies behind a floating bar, blurred and cut to the bar's rounded
// shape. Blurring needs shaders: under the software renderer the bar shows
// its glass alone.
Item {
    id: root

    // The scene behind the bar (never the bar or one of its ancestors).
    property Item source: null
    property real radius: 0
    property real blurRadius: 16
    readonly property bool supported: GraphicsInfo.api !== GraphicsInfo.Software
                                      && GraphicsInfo.api !== GraphicsInfo.Unknown

    Loader {
        objectName: "backdropBlurLoader"
        anchors.fill: parent
        active: root.supported && !!root.source && root.visible && root.width > 0 && root.height > 0
        sourceComponent: Item {
            // Where the bar lies over the source; read again as either moves or resizes.
            readonly property point at: {
                void [root.x, root.y, root.width, root.height, root.source.width, root.source.height]
                return root.mapToItem(root.source, 0, 0)
            }
            ShaderEffectSource {
                id: behind
                anchors.fill: parent
                visible: false
                sourceItem: root.source
                sourceRect: Qt.rect(parent.at.x, parent.at.y, root.width, root.height)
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
    }
}
