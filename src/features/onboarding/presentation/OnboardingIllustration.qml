import QtQuick
import Velmora

// A page picture in the photo frame at 11:6, optionally enlarged around a point.
PhotoDisplayFrame {
    id: root
    objectName: "onboardingIllustration"

    property string imageSource: ""
    property real zoom: 1
    // Point to enlarge around, from -1 to 1 on each axis (0 is the centre).
    property real zoomAlignX: 0
    property real zoomAlignY: 0

    aspectRatio: 11 / 6
    maxHeight: 560
    cornerRadius: 0
    fadeLeft: 0.03; fadeRight: 0.03; fadeTop: 0.03; fadeBottom: 0.03

    Item {
        anchors.fill: parent
        clip: root.zoom !== 1
        Image {
            anchors.fill: parent
            source: root.imageSource
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            asynchronous: true
            transform: Scale {
                origin.x: (root.zoomAlignX + 1) / 2 * root.photoWidth
                origin.y: (root.zoomAlignY + 1) / 2 * root.photoHeight
                xScale: root.zoom
                yScale: root.zoom
            }
        }
    }
}
