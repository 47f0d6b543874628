import QtQuick
import Velmora

// The stamp that lands beside a photo: large over its middle, pressed down,
// then travelling to its resting place. Sits in the photo's coordinates.
Item {
    id: root

    property string moodKey: ""
    property string label: MoodStamps.moodLabelFromKey(moodKey)
    property color ink: MoodStamps.inkFor(moodKey)
    property string identity: ""
    property bool animate: false
    property real photoWidth: 0
    property real photoHeight: 0
    // "around" (sideRoom, verticalRoom) or "away" (startPoint, endPoint).
    property string placement: "around"
    property real sideRoom: 0
    property real verticalRoom: 0
    property point startPoint
    property point endPoint
    readonly property alias motion: motion

    enabled: false

    MoodStampMotionModel {
        id: motion
        key: root.moodKey
        identity: root.identity
        animate: root.animate
        reducedMotion: Theme.reducedMotion
        photoWidth: root.photoWidth
        photoHeight: root.photoHeight
        placement: root.placement
        sideRoom: root.sideRoom
        verticalRoom: root.verticalRoom
        startPoint: root.startPoint
        endPoint: root.endPoint
    }
    Component.onCompleted: motion.attachLater()

    CrayonMoodStamp {
        objectName: root.identity + "-" + root.moodKey
        visible: motion.drawn
        moodKey: root.moodKey
        label: root.label
        ink: root.ink
        width: motion.stampWidth
        height: motion.stampHeight
        x: motion.centerX - width / 2
        y: motion.centerY - height / 2
        markSize: width * 0.25
        labelFontSize: width * 0.09
        rotationRadians: -0.12
        ringOpacity: 0.76
        backdrop: motion.backdrop
        scale: motion.pressScale
        opacity: motion.stampOpacity
    }
}
