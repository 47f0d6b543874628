import QtQuick
import Velmora

// The date line over the photo, sized to the room it has, with the stamp
// motion around it and the reaction pulse.
Item {
    id: root
    objectName: "quilloPhotoPanel"

    property quilloSessionPhoto photo
    property real windowWidth: width
    property string moodKey: ""
    property bool pulse: false

    readonly property real aspect: QuilloStageGeometry.aspectOf(photo.width, photo.height)
    readonly property real dateFontSize: 14
    readonly property real dateReserve: dateLine.implicitHeight + 8
    readonly property size box: QuilloStageGeometry.photoBox(width, height, aspect, dateReserve)
    readonly property point stampRoom: QuilloStageGeometry.stampRoom(windowWidth, box.width, height, box.height, dateFontSize)
    readonly property bool sized: photo.width > 0 && photo.height > 0
    // The photo is on screen, or known to be missing.
    readonly property bool settled: photoView.model.state !== "resolving"

    Column {
        anchors.centerIn: parent
        spacing: 8

        Text {
            id: dateLine
            objectName: "quilloDateLine"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.photo.dateText
            font: AppFonts.body(root.dateFontSize, 400, 1.2)
            color: Theme.brownText
        }
        Item {
            id: photoBox
            width: root.box.width
            height: root.box.height

            ReactionPulse {
                anchors.fill: parent
                active: root.pulse
                style: "photoReact"
                PhotoDisplayFrame {
                    width: photoBox.width
                    height: photoBox.height
                    aspectRatio: root.aspect
                    frameWidth: photoBox.width
                    frameHeight: photoBox.height
                    minHeight: 112
                    maxHeight: 240
                    minAspectRatio: 0
                    maxAspectRatio: undefined
                    cornerRadius: 12
                    AppPhotoImage {
                        id: photoView
                        anchors.fill: parent
                        source: root.photo.source
                        fillMode: Image.PreserveAspectFit
                        filterQuality: "medium"
                        // Without a known size the box has the fallback shape; the picture fits inside it.
                        displaySize: root.sized ? Qt.size(photoBox.width, photoBox.width / root.aspect)
                                                : Qt.size(photoBox.width, photoBox.height)
                        decodeSize: displaySize
                        reloadable: true
                    }
                }
            }
            MoodStampMotion {
                anchors.fill: parent
                moodKey: root.moodKey
                identity: root.photo.identity
                animate: root.pulse
                photoWidth: photoBox.width
                photoHeight: photoBox.height
                sideRoom: root.stampRoom.x
                verticalRoom: root.stampRoom.y
            }
        }
    }
}
