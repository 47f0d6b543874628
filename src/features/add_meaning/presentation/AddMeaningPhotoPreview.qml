import QtQuick
import Velmora

// The photo on the left of the editor, fitted into the room it is given.
// A stored photo without any source is a plain grey box.
Item {
    id: root
    objectName: "addMeaningPhotoPreview"

    property bool append: false
    // Its rotation: clockwise degrees, as stored; always 0 for a new photo.
    property appPhotoSource source
    readonly property real aspectRatio: aspect.aspectRatio
    readonly property bool blank: root.append && !aspect.hasSource
    // The drawn photo inside this item.
    readonly property rect photoRect: root.blank
        ? Qt.rect(0, 0, root.width, root.height)
        : Qt.rect(frame.x + (frame.width - frame.photoWidth) / 2, frame.y + (frame.height - frame.photoHeight) / 2,
                  frame.photoWidth, frame.photoHeight)

    AddMeaningPhotoRatio {
        id: aspect
        append: root.append
        source: root.source
    }

    Rectangle {
        objectName: "addMeaningBlankPhoto"
        anchors.fill: parent
        visible: root.blank
        radius: 12
        color: Theme.missingPanel
    }

    PhotoDisplayFrame {
        id: frame
        visible: !root.blank
        anchors.centerIn: parent
        aspectRatio: aspect.aspectRatio
        frameWidth: root.width > 0 ? root.width : 280
        frameHeight: root.height > 0 ? root.height : undefined
        minHeight: 200
        maxHeight: 420
        minAspectRatio: 0.45
        maxAspectRatio: 1.9
        cornerRadius: 12
        availableWidth: root.width > 0 ? root.width : undefined
        availableHeight: root.height > 0 ? root.height : undefined

        AppPhotoImage {
            anchors.fill: parent
            source: root.source
            fillMode: Image.PreserveAspectFit
            filterQuality: "medium"
            displaySize: Qt.size(width, height)
        }
    }
}
