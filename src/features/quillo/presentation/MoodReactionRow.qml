pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The ten moods as stamp chips; choosing one reacts with it.
Item {
    id: root
    objectName: "moodReactionRow"

    property string selectedMood: ""
    signal react(string moodKey)

    implicitHeight: flow.implicitHeight

    LaterCall {
        id: measureLater
        onTriggered: flow.measure()
    }

    Flow {
        id: flow
        // One centred row when the chips fit; wrapped rows otherwise.
        property real chipsWidth: 0
        function measure() {
            let total = 0
            for (let i = 0; i < repeater.count; ++i)
                total += repeater.itemAt(i).width + (i > 0 ? spacing : 0)
            chipsWidth = total
        }
        width: Math.min(root.width, chipsWidth)
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6

        Repeater {
            id: repeater
            model: MoodStamps.options
            MoodStampChip {
                required property moodOption modelData
                objectName: "moodChip_" + modelData.key
                moodKey: modelData.key
                selected: modelData.key === root.selectedMood
                enabled: root.enabled
                onTapped: root.react(modelData.key)
                onWidthChanged: measureLater.request()
            }
            onItemAdded: measureLater.request()
        }
    }
}
