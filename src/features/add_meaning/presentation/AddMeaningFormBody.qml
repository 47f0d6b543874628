pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The editor's two columns, 7 : 3: the photo and the mood chips on the left;
// the stamp's resting seat, the words and the save button on the right. A
// chosen mood flies as a stamp from the photo to its seat above the words.
Item {
    id: root
    objectName: "addMeaningFormBody"

    required property AddMeaningDraft draft
    property bool saving: false
    property var keyHandler: null
    signal saveRequested()

    property bool append: false
    property appPhotoSource source

    // True for 600 ms after a mood was chosen.
    property bool pulse: false
    readonly property alias textField: textField
    readonly property alias preview: preview

    // Last measured rectangles, in this item's coordinates.
    property rect photoRect: Qt.rect(0, 0, 0, 0)
    property rect seatRect: Qt.rect(0, 0, 0, 0)
    readonly property bool measured: photoRect.width > 0 && seatRect.width > 0
    readonly property size restSize: MoodStamps.moodStampRestSize(photoRect.width)

    function chooseMood(key) {
        root.draft.selectMood(key)
        if (key !== "") {
            pulseTimer.stop()
            root.pulse = true
            pulseTimer.start()
        }
    }

    function measure() {
        const p = preview.photoRect
        const photo = preview.mapToItem(root, p.x, p.y)
        const nextPhoto = Qt.rect(photo.x, photo.y, p.width, p.height)
        const s = seat.mapToItem(root, 0, 0)
        const nextSeat = Qt.rect(s.x, s.y, seat.width, seat.height)
        if (nextPhoto !== root.photoRect)
            root.photoRect = nextPhoto
        if (nextSeat !== root.seatRect)
            root.seatRect = nextSeat
    }

    Timer {
        id: pulseTimer
        interval: Theme.reactionPulseMs
        onTriggered: root.pulse = false
    }

    // Measured again whenever something that moves the two boxes changed.
    LaterCall {
        id: measureLater
        onTriggered: root.measure()
    }
    onWidthChanged: measureLater.request()
    onHeightChanged: measureLater.request()
    Connections {
        target: preview
        function onPhotoRectChanged() { measureLater.request() }
    }

    Item {
        id: leftColumn
        width: root.width * 0.7
        height: root.height

        ReactionPulse {
            id: pulseHolder
            x: 16
            y: 12
            width: leftColumn.width - 16 - 8
            height: leftColumn.height - 12 - 12 - moods.height - 12
            active: root.pulse
            AddMeaningPhotoPreview {
                id: preview
                width: pulseHolder.width
                height: pulseHolder.height
                append: root.append
                source: root.source
            }
        }
        AddMeaningMoodSelector {
            id: moods
            x: 16
            width: leftColumn.width - 16 - 8
            height: implicitHeight
            y: leftColumn.height - 12 - height
            selectedMood: root.draft.selectedMood
            onMoodChosen: key => root.chooseMood(key)
        }
    }

    Item {
        id: rightColumn
        x: leftColumn.width
        width: root.width - leftColumn.width
        height: root.height

        Item {
            id: seat
            objectName: "addMeaningStampSeat"
            x: 8
            y: 12
            width: rightColumn.width - 8 - 20
            // Never so high that the words lose their one line above the save button.
            readonly property real room: Math.max(0, saveButton.y - 16 - y - textField.oneLineHeight)
            height: root.draft.selectedMood !== "" && root.photoRect.width > 0 ? Math.min(root.restSize.height + 8, room) : 0
            onYChanged: measureLater.request()
            onHeightChanged: measureLater.request()
            onWidthChanged: measureLater.request()
        }
        AddMeaningDiaryTextField {
            id: textField
            x: 8
            y: seat.y + seat.height
            width: seat.width
            height: saveButton.y - 16 - y
            draft: root.draft
            keyHandler: root.keyHandler
        }
        AddMeaningSaveButton {
            id: saveButton
            x: 8
            width: seat.width
            height: 48
            y: rightColumn.height - 20 - height
            saving: root.saving
            onClicked: root.saveRequested()
        }
    }

    MoodStampMotion {
        objectName: "addMeaningStamp"
        anchors.fill: parent
        visible: root.draft.selectedMood !== "" && root.measured
        moodKey: visible ? root.draft.selectedMood : ""
        identity: "add-meaning-sheet"
        animate: root.pulse
        photoWidth: root.photoRect.width
        photoHeight: root.photoRect.height
        placement: "away"
        startPoint: Qt.point(root.photoRect.x + root.photoRect.width / 2, root.photoRect.y + root.photoRect.height / 2)
        endPoint: Qt.point(root.seatRect.x + root.restSize.width / 2, root.seatRect.y + root.restSize.height / 2)
    }

    Component.onCompleted: measureLater.request()
}
