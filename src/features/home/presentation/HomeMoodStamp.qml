import QtQuick
import Velmora

// The crayon stamp of a meaning's mood on the home preview; nothing for a key
// outside the mood table.
Item {
    id: root
    objectName: "homeMoodStamp"

    property string moodKey: ""
    property real size: 100
    readonly property bool shown: MoodStamps.isMood(root.moodKey)

    visible: shown
    implicitWidth: shown ? size * 1.5 : 0
    implicitHeight: shown ? size : 0

    // The stamp gets its values as bindings made here, so it names nothing
    // of this file; made only for a known mood.
    Loader {
        id: stamp
        anchors.fill: parent
        function load() {
            const url = root.shown ? Qt.resolvedUrl("../../../core/presentation/widgets/CrayonMoodStamp.qml") : ""
            if (String(stamp.source) === String(url))
                return
            stamp.setSource(url, {
                moodKey: Qt.binding(() => root.moodKey),
                markSize: Qt.binding(() => root.size * 0.4),
                labelFontSize: Qt.binding(() => root.size * 0.14),
                rotationRadians: -0.12,
                ringOpacity: 0.76,
                backdrop: 0
            })
        }
        Component.onCompleted: stamp.load()
        Connections {
            target: root
            function onShownChanged() { stamp.load() }
        }
    }
}
