import QtQuick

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

    // The layer gets its values as bindings made here, so it names nothing
    // of this file; made only while it can draw.
    Loader {
        id: layer
        objectName: "backdropBlurLoader"
        anchors.fill: parent
        readonly property bool wanted: root.supported && !!root.source && root.visible && root.width > 0 && root.height > 0
        function load() {
            const url = layer.wanted ? Qt.resolvedUrl("BackdropBlurLayer.qml") : ""
            if (String(layer.source) === String(url))
                return
            layer.setSource(url, {
                bar: root,
                source: Qt.binding(() => root.source),
                radius: Qt.binding(() => root.radius),
                blurRadius: Qt.binding(() => root.blurRadius)
            })
        }
        onWantedChanged: layer.load()
        Component.onCompleted: layer.load()
    }
}
