import QtQuick
import Velmora

// A mood's stamp picture in one colour; an empty box for an unknown key.
Item {
    id: root

    property string moodKey: ""
    property real size: 24
    property color color: MoodStamps.inkFor(moodKey)

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Image {
        anchors.fill: parent
        readonly property string picture: MoodStamps.stampSource(root.moodKey)
        visible: picture !== ""
        source: picture !== "" ? Theme.tinted(picture, root.color) : ""
        sourceSize: Theme.pixelSize(Math.ceil(root.size * 2), Math.ceil(root.size * 2))
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
    }
}
