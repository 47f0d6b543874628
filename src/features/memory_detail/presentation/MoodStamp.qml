import QtQuick
import Velmora

// A large mood stamp in a full-width box of height `boxHeight`; the stamp is
// min(boxHeight, size) high and half again as wide. `alignX` places it: 0 left,
// 0.5 centred, 0.25 a quarter from the left. An empty box for an unknown mood.
Item {
    id: root
    property string moodKey
    property real boxHeight: 120
    property real size: boxHeight
    property real alignX: 0.5
    readonly property real stampSize: Math.max(0, Math.min(boxHeight, size))
    readonly property bool known: MoodStamps.stampSource(moodKey) !== ""
    implicitHeight: boxHeight
    implicitWidth: 1.5 * stampSize
    CrayonMoodStamp {
        visible: root.known
        width: 1.5 * root.stampSize
        height: root.stampSize
        x: Math.max(0, (root.width - width) * root.alignX)
        anchors.verticalCenter: parent.verticalCenter
        moodKey: root.moodKey
        markSize: 45.92 * root.stampSize / 120
        labelFontSize: 15.6 * root.stampSize / 120
        rotationRadians: Theme.detailStampRadians
        ringOpacity: 0.76
    }
}
