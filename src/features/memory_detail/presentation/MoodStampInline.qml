import QtQuick
import Velmora

// A mood's crayon stamp inside a line of text or a card header: 1.5 × size
// wide, size high. Nothing for an unknown mood.
Item {
    id: root
    property string moodKey
    property real size: 64
    readonly property bool known: MoodStamps.stampSource(moodKey) !== ""
    implicitWidth: known ? 1.5 * size : 0
    implicitHeight: known ? size : 0
    visible: known
    CrayonMoodStamp {
        anchors.fill: parent
        moodKey: root.moodKey
        markSize: 0.4 * root.size
        labelFontSize: 0.14 * root.size
        rotationRadians: Theme.detailStampRadians
        ringOpacity: 0.76
    }
}
