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

    Loader {
        anchors.fill: parent
        active: root.shown
        sourceComponent: CrayonMoodStamp {
            moodKey: root.moodKey
            markSize: root.size * 0.4
            labelFontSize: root.size * 0.14
            rotationRadians: -0.12
            ringOpacity: 0.76
            backdrop: 0
        }
    }
}
