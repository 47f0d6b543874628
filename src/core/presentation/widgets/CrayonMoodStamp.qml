import QtQuick
import Velmora

// A mood drawn as a crayon stamp: ring, picture and label in the mood's ink.
Item {
    id: root

    property string moodKey: ""
    property string label: MoodStamps.moodLabelFromKey(moodKey)
    property real markSize: width * 0.25
    property real labelFontSize: width * 0.09
    property color ink: MoodStamps.inkFor(moodKey)
    property real rotationRadians: -0.12
    property real ringOpacity: 0.76
    property real backdrop: 0

    implicitWidth: 180
    implicitHeight: 120
    rotation: rotationRadians * 180 / Math.PI
    Accessible.role: Accessible.Graphic
    Accessible.name: CommonTexts.moodStampName(root.label)

    SoftShadow {
        visible: root.backdrop > 0
        width: parent.width * 0.9
        height: parent.height * 0.9
        anchors.centerIn: parent
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.5 * root.backdrop)
        offsetY: 6
        blur: 18
    }
    Rectangle {
        visible: root.backdrop > 0
        width: parent.width * 0.9
        height: parent.height * 0.9
        anchors.centerIn: parent
        radius: height / 2
        color: Theme.wash(0.9 * root.backdrop)
    }
    Image {
        anchors.fill: parent
        source: Theme.tinted(MoodStamps.ringSource, root.ink)
        sourceSize: Theme.pixelSize(Math.ceil(root.width * 1.5), Math.ceil(root.height * 1.5))
        opacity: root.ringOpacity
        smooth: true
    }
    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.height * 0.035
        spacing: root.height * 0.025
        MoodStampMark {
            anchors.horizontalCenter: parent.horizontalCenter
            moodKey: root.moodKey
            size: root.markSize
            color: root.ink
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, root.width * 0.8)
            text: root.label
            font: AppFonts.title(Math.max(1, root.labelFontSize), 700, 0.4, false)
            color: Qt.rgba(root.ink.r, root.ink.g, root.ink.b, 0.92)
            lineHeight: 1.05
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
